#pragma once

#include "Platform/result/Result.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

struct pa_context;
struct pa_operation;
struct pa_stream;
struct pa_threaded_mainloop;

namespace platform {

// One connection to the sound server (PulseAudio, or PipeWire speaking its
// protocol), with its own event thread. Streams and queries share it. The
// synchronous calls below wait for the server's answer and must not be made
// from a stream callback (those run on the connection's thread).
class PulseConnection {
public:
    struct ServerInfo {
        QString defaultSink;
        QString defaultSource;
        QString serverName;
        bool operator==(const ServerInfo&) const = default;
    };

    // Connects to the server the environment names (PULSE_SERVER, else the
    // user's); never starts a server of its own. The timeout bounds the
    // connection and every request after it: a server that stops answering
    // fails the request with a sentence that says so.
    static Result<std::shared_ptr<PulseConnection>> open(const QString& clientName,
                                                         std::chrono::milliseconds timeout = std::chrono::seconds(5));

    ~PulseConnection();
    PulseConnection(const PulseConnection&) = delete;
    PulseConnection& operator=(const PulseConnection&) = delete;

    Result<ServerInfo> serverInfo();
    // The source that carries what the default output plays (its monitor).
    Result<QString> defaultSinkMonitor();
    // Whether the server has a source of that name now.
    Result<bool> hasSource(const QString& name);
    // The description of a source as the desktop names it ("Built-in Audio
    // Analog Stereo"), or none when the server has no source of that name.
    Result<std::optional<QString>> sourceDescription(const QString& name);
    // Loads a server module (a null sink, a remapped source ...) and gives
    // its index, which `unloadModule` takes.
    Result<std::uint32_t> loadModule(const QString& name, const QString& arguments);
    Outcome<> unloadModule(std::uint32_t index);
    // Whether the connection still stands.
    bool isConnected();

    // For stream classes of this layer: the event thread and the context.
    // Hold a Lock around every call into either.
    pa_threaded_mainloop* mainloop() const { return mainloop_; }
    pa_context* context() const { return context_; }
    class Lock {
    public:
        explicit Lock(PulseConnection& connection);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        pa_threaded_mainloop* mainloop_;
    };
    // Waits (with the lock held) until the event thread signals.
    void wait();
    // Runs one operation to its end (lock held; its callback signals);
    // false when the connection dropped or the server did not answer in
    // time (the operation is then cancelled).
    bool finish(pa_operation* operation);
    // A new stream of interleaved float samples (lock held); nullptr when
    // the server refused it (the reason is the last error).
    pa_stream* newFloatStream(const QString& name, int sampleRate, int channels);
    // Waits (lock held) until a connected stream is ready; false when it
    // failed first or the server did not answer in time.
    bool waitUntilReady(pa_stream* stream);
    // Disconnects a stream and lets it go (lock held); none of its
    // callbacks comes again.
    static void release(pa_stream* stream);
    // A sentence for the context's last error, or for a server that did not
    // answer the last request in time.
    QString lastError() const;

private:
    PulseConnection() = default;

    pa_threaded_mainloop* mainloop_ = nullptr;
    pa_context* context_ = nullptr;
    std::chrono::milliseconds answerLimit_{5000};
    bool stalled_ = false;  // the last request went unanswered (lock held)
};

}  // namespace platform
