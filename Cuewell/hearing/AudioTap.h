#pragma once

#include "Platform/audio/AudioBuffer.h"
#include "Platform/audio/PulseConnection.h"
#include "Platform/audio/PulseOutputWatch.h"
#include "Platform/audio/PulseRecordStream.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// Hears the other side of a call: it records what the computer plays (the
// monitor of the default output) as 16 kHz mono and hands each piece to
// `onBuffer`, on the sound server's thread. Everything the default output
// carries is heard, the program's own sounds included when they play there.
//
// It follows the default output: when the user picks another output or one
// is plugged in or taken away, it records the new default's monitor, and
// says so in the log. When no output remains, or the sound system goes
// away, it tells `onFailure` once.
class AudioTap {
public:
    using BufferHandler = std::function<void(const platform::AudioBuffer&)>;

    static constexpr int sampleRate = 16000;

    AudioTap() = default;
    ~AudioTap() { stop(); }
    AudioTap(const AudioTap&) = delete;
    AudioTap& operator=(const AudioTap&) = delete;

    // Where the audio goes; set it before `start`.
    void setOnBuffer(BufferHandler handler) { onBuffer_ = std::move(handler); }
    // Told, on a thread of the tap's own, when the recording stops by itself
    // and no output is left to follow; set it before `start`.
    void setOnFailure(std::function<void(const QString&)> handler) { onFailure_ = std::move(handler); }

    // Starts recording the default output's monitor; a failure says why in
    // words.
    platform::Outcome<> start(std::shared_ptr<platform::PulseConnection> connection);
    void stop();
    // Whether audio is being recorded now.
    bool isRunning() const;
    // The source being recorded (the server's name of the monitor).
    QString source() const;
    // The recording stopped by itself because the sound server went away
    // (not because no output was left); cleared by the next start.
    bool serverGone() const;

    // One piece of captured audio: an empty one reaches nobody.
    void deliver(const platform::AudioBuffer& buffer) const;

private:
    struct Recording {
        std::unique_ptr<platform::PulseRecordStream> stream;
        int generation = 0;
    };
    // Opens a recording of a monitor; its failure makes the follower look
    // again while it is the one installed.
    platform::Result<Recording> record(const QString& monitor);
    void recheck();
    void follow();
    void followDefault();
    // Ends a recording that has died for good and says why, once; answers
    // false while a recording still runs.
    bool giveUp(const QString& reason);

    BufferHandler onBuffer_;
    std::function<void(const QString&)> onFailure_;
    bool serverGone_ = false;
    std::shared_ptr<platform::PulseConnection> connection_;
    std::unique_ptr<platform::PulseOutputWatch> watch_;
    std::thread follower_;

    // Guards what follows. Never held while calling into the sound system:
    // its event thread takes it to report a change.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool recheck_ = false;
    bool stopping_ = false;
    std::unique_ptr<platform::PulseRecordStream> record_;
    QString source_;
    int generation_ = 0;
    int installed_ = 0;
    bool alive_ = false;
    bool failureTold_ = false;
};
