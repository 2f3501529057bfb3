#include "Platform/audio/PulseRecordStream.h"

#include <pulse/pulseaudio.h>

#include <cstring>

namespace platform {

Result<std::unique_ptr<PulseRecordStream>> PulseRecordStream::open(std::shared_ptr<PulseConnection> connection,
                                                                   const QString& source, const QString& streamName,
                                                                   Format format, Sink sink) {
    if (!connection) {
        return fail(QStringLiteral("The sound system is not connected."));
    }
    if (format.sampleRate <= 0 || format.channels <= 0 || format.channels > int(PA_CHANNELS_MAX)) {
        return fail(QStringLiteral("A recording needs a positive rate and a channel count."));
    }
    std::unique_ptr<PulseRecordStream> record(new PulseRecordStream);
    record->connection_ = connection;
    record->format_ = format;
    record->sink_ = std::move(sink);

    PulseConnection::Lock lock(*connection);
    record->stream_ = connection->newFloatStream(streamName, format.sampleRate, format.channels);
    if (!record->stream_) {
        return fail(QStringLiteral("The recording could not be made: %1").arg(connection->lastError()));
    }
    pa_stream_set_state_callback(record->stream_, &PulseRecordStream::stateChanged, record.get());
    pa_stream_set_read_callback(record->stream_, &PulseRecordStream::readable, record.get());

    pa_buffer_attr attributes{};
    attributes.maxlength = std::uint32_t(-1);
    attributes.fragsize = std::uint32_t(pa_usec_to_bytes(pa_usec_t(std::chrono::microseconds(format.fragment).count()),
                                                         pa_stream_get_sample_spec(record->stream_)));
    const QByteArray device = source.toUtf8();
    // A source asked for by name is recorded or nothing: the server must not
    // move the recording to another source (the call side must never end up
    // hearing a microphone). The default input may follow the user's choice.
    const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | (source.isEmpty() ? 0 : PA_STREAM_DONT_MOVE));
    if (pa_stream_connect_record(record->stream_, source.isEmpty() ? nullptr : device.constData(), &attributes, flags) <
            0 ||
        !connection->waitUntilReady(record->stream_)) {
        return fail(QStringLiteral("The recording could not start: %1").arg(connection->lastError()));
    }
    if (const char* name = pa_stream_get_device_name(record->stream_)) {
        record->sourceName_ = QString::fromUtf8(name);
    }
    return record;
}

PulseRecordStream::~PulseRecordStream() {
    stop();
}

void PulseRecordStream::stop() {
    if (!stream_) {
        return;
    }
    PulseConnection::Lock lock(*connection_);
    PulseConnection::release(stream_);
    stream_ = nullptr;
}

void PulseRecordStream::setOnFailure(std::function<void(const QString&)> handler) {
    PulseConnection::Lock lock(*connection_);
    onFailure_ = std::move(handler);
}

void PulseRecordStream::stateChanged(pa_stream* stream, void* self) {
    auto* record = static_cast<PulseRecordStream*>(self);
    pa_threaded_mainloop_signal(record->connection_->mainloop(), 0);
    const pa_stream_state_t state = pa_stream_get_state(stream);
    if ((state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED) && record->onFailure_) {
        const QString source = record->sourceName_.isEmpty() ? QStringLiteral("the sound input") : record->sourceName_;
        record->onFailure_(
            QStringLiteral("The recording of %1 stopped: %2").arg(source, record->connection_->lastError()));
    }
}

void PulseRecordStream::readable(pa_stream* stream, size_t, void* self) {
    auto* record = static_cast<PulseRecordStream*>(self);
    const void* data = nullptr;
    size_t bytes = 0;
    while (pa_stream_readable_size(stream) > 0) {
        if (pa_stream_peek(stream, &data, &bytes) < 0 || bytes == 0) {
            return;
        }
        // A hole (no data for a stretch) carries no samples to hand on.
        if (data) {
            QList<float> samples(qsizetype(bytes / sizeof(float)));
            std::memcpy(samples.data(), data, size_t(samples.size()) * sizeof(float));
            AudioBuffer buffer(record->format_.sampleRate, record->format_.channels, std::move(samples));
            if (record->sink_ && !buffer.isEmpty()) {
                record->sink_(buffer);
            }
        }
        pa_stream_drop(stream);
    }
}

}  // namespace platform
