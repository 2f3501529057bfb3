#pragma once

#include "Cuewell/onboarding/NarrationPart.h"

#include <QDir>
#include <QFile>

// The narration index the build spoke from the narration script.
inline QMap<QString, NarrationPart> builtNarration() {
    QFile file(QDir(TAVRO_VOICE_FOLDER).filePath(QStringLiteral("voice.json")));
    return file.open(QIODevice::ReadOnly) ? narration::decodeIndex(file.readAll()) : QMap<QString, NarrationPart>();
}
