#pragma once

#include "Platform/audio/AudioBuffer.h"
#include "Platform/audio/PulseConnection.h"

#include <functional>
#include <memory>

struct pa_stream;

namespace platform {

// Records one source of the sound server (a microphone, or the monitor of an
// output) as float samples at a rate and channel count of our choosing; the
// server converts. Each piece of audio goes to the sink on the connection's
// event thread, in order; the sink must be quick and must not call back into
// the connection.
class PulseRecordStream {
public:
    using Sink = std::function<void(const AudioBuffer&)>;
    struct Format {
        int sampleRate = 16000;
        int channels = 1;
        // How much audio each delivery carries at most.
        int fragmentMilliseconds = 20;
    };

    // `source` empty means the server's default input.
    static Result<std::unique_ptr<PulseRecordStream>> open(std::shared_ptr<PulseConnection> connection,
                                                           const QString& source, const QString& streamName,
                                                           Format format, Sink sink);
    ~PulseRecordStream();
    PulseRecordStream(const PulseRecordStream&) = delete;
    PulseRecordStream& operator=(const PulseRecordStream&) = delete;

    // Ends recording; once it returns, the sink is not called again.
    void stop();
    // The source actually recorded (the server's name for it).
    QString sourceName() const { return sourceName_; }

private:
    PulseRecordStream() = default;
    static void readable(pa_stream* stream, size_t bytes, void* self);
    static void stateChanged(pa_stream* stream, void* self);

    std::shared_ptr<PulseConnection> connection_;
    pa_stream* stream_ = nullptr;
    Format format_;
    Sink sink_;
    QString sourceName_;
};

}  // namespace platform
