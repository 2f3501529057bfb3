#pragma once

#include "Cuewell/hearing/HearingError.h"
#include "Platform/audio/AudioBuffer.h"
#include "Platform/speech/SpeechResult.h"

#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace platform {
class HeardSound;
}

// One running speech recognition as the engines use it: audio in, partial
// and final results of each utterance out, until its audio ends or it fails.
// The engines reach the on-device recogniser only through this, so tests can
// stand in for it.
class Recognition {
public:
    struct Request {
        QString locale;
        // Words to expect next.
        QStringList hints;
        // The audio after which the recognition ends by itself; zero for
        // never.
        std::chrono::duration<double> limit{0};
        // What the recognitions of this audio's source learnt of its sound,
        // carried from one to the next; none starts afresh.
        std::shared_ptr<platform::HeardSound> sound;
    };
    // Called on any thread. `onEnd` comes once: without an error when the
    // audio ended, with one when the recognition failed.
    struct Handlers {
        std::function<void(const platform::SpeechResult&)> onResult;
        std::function<void(const std::optional<HearingError>&)> onEnd;
    };

    virtual ~Recognition() = default;
    // Audio of 16 kHz mono.
    virtual void append(const platform::AudioBuffer& buffer) = 0;
    // Ends the utterance in progress now, or at a time on the recognition's
    // own clock (seconds of audio appended to it).
    virtual void finalize(std::optional<double> through) = 0;
    virtual void endAudio() = 0;
    // No handler is called once this returns.
    virtual void cancel() = 0;
    // Stops hearing without waiting for a handler that runs right now (call
    // `cancel` after it) and gives back, oldest first, the audio whose words
    // were not reported (a few seconds at most, the newest), for the
    // recognition that takes over: appended to it before anything else, it
    // starts that recognition's clock.
    virtual platform::AudioBuffer takeUndecoded() = 0;
    // Seconds of the audio appended that the recogniser has not heard
    // through yet (its results for them not reported); any thread.
    virtual std::chrono::duration<double> backlog() const = 0;

    // Where recognitions come from.
    struct Source {
        // Whether the source can recognise a language at all.
        std::function<bool(const QString& locale)> serves;
        std::function<std::shared_ptr<Recognition>(const Request&, Handlers)> start;

        // Whether it recognises the language (a source that cannot say does not).
        bool recognises(const QString& locale) const { return serves && serves(locale); }
    };
    // The on-device recogniser (pocketsphinx with the installed models).
    static Source onDevice();
    // What the user is shown as the engine that hears while the on-device
    // recogniser does.
    static QString onDeviceName();

    // The audio format every recognition takes.
    static constexpr double sampleRate = 16000;
};
