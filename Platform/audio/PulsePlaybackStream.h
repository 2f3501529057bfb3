#pragma once

#include "Platform/audio/PulseConnection.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>

struct pa_stream;

namespace platform {

// Plays into one output of the sound server (a sink) as float samples at a
// rate and channel count of our choosing; the server converts and mixes it
// with whatever else plays there. The server pulls: whenever it wants more,
// the render function fills the given frames (interleaved) on the
// connection's event thread. It must be quick, never wait, and give silence
// when it has nothing.
class PulsePlaybackStream {
public:
    using Render = std::function<void(float* samples, size_t frames)>;
    struct Format {
        int sampleRate = 48000;
        int channels = 1;
        // How far ahead of the speaker the server asks for audio.
        std::chrono::milliseconds latency{40};
        // Starts held: the server fills its buffer from the render function
        // but plays nothing until `setCorked(false)`.
        bool corked = false;
    };

    // `sink` empty means the server's default output.
    static Result<std::unique_ptr<PulsePlaybackStream>> open(std::shared_ptr<PulseConnection> connection,
                                                             const QString& sink, const QString& streamName,
                                                             Format format, Render render);
    ~PulsePlaybackStream();
    PulsePlaybackStream(const PulsePlaybackStream&) = delete;
    PulsePlaybackStream& operator=(const PulsePlaybackStream&) = delete;

    // Ends playback; once it returns, the render function is not called again.
    void stop();
    // Called by the render function, on the event thread, when what it gave
    // holds the sound's end: it is not asked for more, and once the server
    // has played what it holds the stream is closed, so the server keeps no
    // stream that only plays silence. The other operations then do nothing.
    void endWhenPlayed();
    // Holds playback where it is, or lets it go on; returns at once (the
    // server carries it out a moment later).
    void setCorked(bool corked);
    // Runs `change` with the render function held off, so it may change
    // what the render function reads.
    void whileHeld(const std::function<void()>& change);
    // Drops what the server has buffered but not yet played; it asks the
    // render function again for what comes next.
    void flush();
    // The output actually played into (the server's name for it).
    QString sinkName() const { return sinkName_; }

private:
    PulsePlaybackStream() = default;
    static void writable(pa_stream* stream, size_t bytes, void* self);
    static void stateChanged(pa_stream* stream, void* self);
    static void drained(pa_stream* stream, int success, void* self);
    // Closes the stream; with the connection's lock held.
    void close();

    std::shared_ptr<PulseConnection> connection_;
    // Read and changed with the connection's lock held, once opened: the
    // event thread closes a stream played to its end.
    pa_stream* stream_ = nullptr;
    // The wait until the server has played the end, while it runs.
    pa_operation* draining_ = nullptr;
    bool ending_ = false;
    Format format_;
    Render render_;
    QString sinkName_;
};

}  // namespace platform
