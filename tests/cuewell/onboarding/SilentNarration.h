#pragma once

#include "FakeNarrationAudio.h"

#include "Cuewell/onboarding/Narrator.h"
#include "Platform/clock/Clock.h"
#include "Platform/defaults/Defaults.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QThreadPool>

#include <memory>

// A narrator of the given parts on clips that make no sound, each part with
// an empty clip file in a temporary folder, on the given clock and its own
// settings. Clips made ready ahead of time are opened on the thread pool,
// which it waits for as it goes.
struct SilentNarration {
    SilentNarration(platform::Clock& clock, const QMap<QString, NarrationPart>& parts) {
        for (const QString& name : parts.keys()) {
            QFile(folder.filePath(name + QStringLiteral(".flac"))).open(QIODevice::WriteOnly);
        }
        narrator = std::make_unique<Narrator>(defaults, parts, folder.path(), clips, output, clock);
    }
    ~SilentNarration() {
        narrator.reset();
        QThreadPool::globalInstance()->waitForDone();
    }
    SilentNarration(const SilentNarration&) = delete;
    SilentNarration& operator=(const SilentNarration&) = delete;

    // How many times the named clip was started.
    int plays(const QString& name) const {
        int count = 0;
        for (const auto& record : clips.records()) {
            if (record->path.endsWith(name + QStringLiteral(".flac"))) {
                count += record->plays;
            }
        }
        return count;
    }

    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath(QStringLiteral("defaults.conf"))};
    FakeSoundClips clips;
    FakeOutputLevel output;
    std::unique_ptr<Narrator> narrator;
};
