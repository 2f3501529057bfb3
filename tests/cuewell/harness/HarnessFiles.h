#pragma once

#include "Platform/audio/AudioBuffer.h"

#include <QByteArray>
#include <QString>

namespace harnesstests {

// Writes the bytes into a new file and gives its path.
QString writeFile(const QString& path, const QByteArray& contents);
// Seconds of silence as a 16-bit mono WAV file at 16 kHz.
QByteArray silentWave(double seconds = 0.1);
// Audio as a 16-bit WAV file.
QByteArray waveOf(const platform::AudioBuffer& audio);

}  // namespace harnesstests
