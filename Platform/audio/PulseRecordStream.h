#pragma once

#include "Platform/audio/AudioBuffer.h"
#include "Platform/audio/PulseConnection.h"

#include <chrono>
#include <functional>
#include <memory>

struct pa_context;
struct pa_operation;
struct pa_source_info;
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
        std::chrono::milliseconds fragment{20};
        // A microphone: when the source it records goes away and the server
        // moves the recording onto an output's monitor, the recording ends
        // (a failure) rather than record what the computer plays.
        bool microphone = false;
        // With `microphone`: a default input that is an output's monitor is
        // refused at the start as well.
        bool refuseMonitor = false;
    };

    // `source` empty means the server's default input (the recording follows
    // it when the user moves it); a named source is kept, and the recording
    // fails when that source goes away.
    static Result<std::unique_ptr<PulseRecordStream>> open(std::shared_ptr<PulseConnection> connection,
                                                           const QString& source, const QString& streamName,
                                                           Format format, Sink sink);
    ~PulseRecordStream();
    PulseRecordStream(const PulseRecordStream&) = delete;
    PulseRecordStream& operator=(const PulseRecordStream&) = delete;

    // Told, on the connection's event thread, when the recording ends
    // without being asked (its source went away, the server stopped).
    void setOnFailure(std::function<void(const QString&)> handler);
    // Told, on the connection's event thread, when a microphone's recording
    // ends because its source went away and only a monitor was left.
    void setOnLost(std::function<void(const QString&)> handler);

    // Ends recording; once it returns, neither the sink nor the failure
    // handler is called again.
    void stop();
    // The source actually recorded (the server's name for it).
    QString sourceName() const { return sourceName_; }

private:
    PulseRecordStream() = default;
    static void readable(pa_stream* stream, size_t bytes, void* self);
    static void stateChanged(pa_stream* stream, void* self);
    static void moved(pa_stream* stream, void* self);
    // The answers of the check a move starts: what the recording moved
    // onto, then whether the source it left is still there.
    static void movedOnto(pa_context* context, const pa_source_info* info, int last, void* self);
    static void leftSource(pa_context* context, const pa_source_info* old, int last, void* self);
    // The check's request now waiting for its answer (none: the check ends).
    void followCheck(pa_operation* operation);
    // Ends the check, calling off its request when `cancel`.
    void endCheck(bool cancel);
    // The recording was moved onto a monitor because its source went away.
    void lostSource();

    std::shared_ptr<PulseConnection> connection_;
    pa_stream* stream_ = nullptr;
    Format format_;
    Sink sink_;
    std::function<void(const QString&)> onFailure_;
    std::function<void(const QString&)> onLost_;
    QString sourceName_;
    // Set on the event thread once the recording has lost its microphone:
    // nothing more reaches the sink.
    bool lost_ = false;
    // A move is being looked at (on the event thread): what arrives
    // meanwhile is withheld. The request waiting for its answer, and whether
    // the recording moved onto an output's monitor.
    bool checking_ = false;
    pa_operation* checkOperation_ = nullptr;
    bool movedOntoMonitor_ = false;
};

}  // namespace platform
