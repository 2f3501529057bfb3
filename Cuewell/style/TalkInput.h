#pragma once

#include "Platform/audio/AudioBuffer.h"
#include "Platform/result/Result.h"

#include <QString>

#include <functional>
#include <memory>

namespace platform {
class PulseRecordStream;
}

// The microphone a speech sample is recorded from: the sound server's
// default input as float mono at 48 kHz, in buffers of 1,024 frames, each
// handed to the sink on the sound server's thread. Recording ends when it
// goes away.
class TalkInput {
public:
    using Sink = std::function<void(const platform::AudioBuffer&)>;
    static constexpr int sampleRate = 48000;
    static constexpr int framesPerBuffer = 1024;

    struct Problem {
        enum class Kind {
            // The server has no default input.
            noMicrophone,
            // The server or the recording failed.
            unavailable
        };
        Kind kind = Kind::unavailable;
        // What went wrong, for the log.
        QString reason;
    };

    virtual ~TalkInput();
    // The input's name as the desktop shows it.
    virtual QString name() const = 0;

    // Records the default input.
    static platform::Result<std::unique_ptr<TalkInput>, Problem> openDefault(Sink sink);
};
