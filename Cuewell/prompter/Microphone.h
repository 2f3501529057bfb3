#pragma once

#include "Cuewell/hearing/EchoGate.h"
#include "Cuewell/hearing/Hearing.h"
#include "Cuewell/prompter/PrompterStatus.h"
#include "Platform/audio/PulseInputWatch.h"
#include "Platform/audio/PulseRecordStream.h"
#include "Platform/clock/Clock.h"

#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

// The user's side of a call: records the default input, passes every buffer
// through the echo gate to the engine that hears the user (what the gate
// takes for the call's own sound reaches it as silence), and turns the
// levels into the meter, the voice signal and the noise floor. It starts
// again when the input changes or stops delivering. GUI thread, but for the
// audio path, which runs on the sound server's thread.
class Microphone : public QObject {
public:
    using Tap = std::function<void(const platform::AudioBuffer&)>;
    using LevelSink = std::function<void(float level, bool voice)>;
    using Open = std::function<platform::Result<std::unique_ptr<platform::PulseRecordStream>>(Tap)>;
    using Watch = std::function<std::unique_ptr<platform::PulseInputWatch>(std::function<void()>)>;

    // The loudest level of a quarter second.
    struct Loud {
        std::chrono::nanoseconds at;
        float db = 0;
        bool operator==(const Loud&) const = default;
    };

    static constexpr int sampleRate = 16000;
    static constexpr int framesPerBuffer = 1024;
    static constexpr std::chrono::milliseconds reportEvery{66};
    static constexpr std::chrono::seconds silentFor{3};
    static constexpr std::chrono::seconds restartsApart{10};

    // What the microphone reads of the session.
    struct Facts {
        std::function<bool()> active;
        std::function<bool()> listen;
        std::function<bool()> micOn;
        // The kind of the status line shown now.
        std::function<std::optional<PrompterStatus::Kind>()> statusKind;
        // When the microphone's level last came (uptime), if it did.
        std::function<std::optional<std::chrono::nanoseconds>()> micAt;
        // The test harness's stand-in for the input, when it set one: it is
        // handed the microphone's tap once instead of opening a device.
        std::function<std::function<void(Tap)>()> testInput;
    };
    // What the microphone changes in the session: its meter, its voice
    // signal, its state and the status.
    struct Calls {
        std::function<void(bool)> setMicOn;
        std::function<void(float)> setMicLevel;
        std::function<void(bool)> setMicVoice;
        std::function<void(std::chrono::nanoseconds)> setMicAt;
        std::function<void(const std::optional<QString>&)> setStatus;
    };
    // The engine that hears the user, as the call's hearing keeps it.
    struct Ear {
        // Makes the engine for a microphone that starts.
        std::function<std::shared_ptr<Hearing>()> make;
        // Stops the engine when nothing will feed it; `forget` lets the
        // reading ear go as well.
        std::function<void()> drop;
        std::function<void()> forget;
        // Both sides of the call are heard.
        std::function<bool()> bothSides;
    };

    // A microphone whose buffers pass through `gate` into the engine `ear`
    // makes.
    Microphone(Ear ear, std::shared_ptr<EchoGate> gate, Facts facts, Calls calls);
    ~Microphone() override;

    // How the input is recorded and watched; tests replace them.
    Open open;
    Watch watch;

    void start();
    void stop();
    // Starts the microphone again, for the reason given, while both sides
    // of a call are heard.
    void restart(const QString& why);
    // Starts again a microphone that delivered nothing for 3 s.
    void check();
    // The recorded microphone went away: nothing is recorded in its place.
    void lose(const QString& reason);

    // What takes each buffer of the input.
    static Tap tap(std::weak_ptr<Hearing> engine, LevelSink level, std::shared_ptr<EchoGate> gate);
    // Coalesces the levels of the audio thread into one report per 0.066 s
    // for `heard`; callable on any thread.
    LevelSink levelSink();
    // One coalesced report.
    void heard(float level, bool voice);

    // The learnt noise floor in dB, and the level above which the user
    // counts as speaking for a floor.
    float floor() const { return floor_; }
    static float threshold(float floor);
    const QList<Loud>& loudness() const { return loud_; }
    std::optional<std::chrono::nanoseconds> userVoiceAt() const { return userVoiceAt_; }
    std::optional<std::chrono::nanoseconds> restartedAt() const { return restartAt_; }

    // The default input, in buffers of `framesPerBuffer` frames; with
    // `refuseMonitor`, an output's monitor as the default input is refused.
    static platform::Result<std::unique_ptr<platform::PulseRecordStream>> openDefault(Tap tap, bool refuseMonitor);
    // The same on a connection already made.
    static platform::Result<std::unique_ptr<platform::PulseRecordStream>>
    record(std::shared_ptr<platform::PulseConnection> connection, Tap tap, bool refuseMonitor);
    // The microphone went away during the call and none has taken its place.
    bool lost() const { return lost_; }

private:
    // Hands work from the sound server's threads to this object while it
    // lives.
    struct Relay {
        std::mutex lock;
        Microphone* target = nullptr;
        // When sound last came from the server (uptime in nanoseconds, -1
        // before any), stamped on the sound server's thread: a busy GUI
        // thread that has not yet taken the levels is no silent microphone.
        std::atomic<std::int64_t> deliveredAt{-1};
        void post(std::function<void(Microphone&)> work);
    };

    Ear ear_;
    std::shared_ptr<EchoGate> gate_;
    Facts facts_;
    Calls calls_;
    std::shared_ptr<Relay> relay_;
    std::unique_ptr<platform::PulseRecordStream> stream_;
    std::unique_ptr<platform::PulseInputWatch> watch_;
    platform::ScheduledWork checking_;
    float floor_ = -45;
    QList<Loud> loud_;
    std::optional<std::chrono::nanoseconds> userVoiceAt_;
    std::optional<std::chrono::nanoseconds> restartAt_;
    // Once the microphone went away, an output's monitor is never taken in
    // its place, until a microphone is recorded again.
    bool lost_ = false;
};
