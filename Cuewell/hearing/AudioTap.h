#pragma once

#include "Platform/audio/AudioBuffer.h"
#include "Platform/audio/PulseConnection.h"
#include "Platform/audio/PulseRecordStream.h"

#include <functional>
#include <memory>

// Hears the other side of a call: it records what the computer plays (the
// monitor of the default output) as 16 kHz mono and hands each piece to
// `onBuffer`, on the sound server's thread. Everything the default output
// carries is heard, the program's own sounds included when they play there.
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

    // Starts recording the output's monitor; a failure says why in words.
    platform::Outcome<> start(std::shared_ptr<platform::PulseConnection> connection);
    void stop();
    bool isRunning() const { return record_ != nullptr; }

    // One piece of captured audio: an empty one reaches nobody.
    void deliver(const platform::AudioBuffer& buffer) const;

private:
    BufferHandler onBuffer_;
    std::unique_ptr<platform::PulseRecordStream> record_;
};
