#include "Platform/audio/PulseRecordStream.h"

#include <pulse/pulseaudio.h>

#include <cstring>

namespace platform {

Result<std::unique_ptr<PulseRecordStream>> PulseRecordStream::open(std::shared_ptr<PulseConnection> connection,
                                                                   const QString& source,
                                                                   const QString& streamName, Format format,
                                                                   Sink sink) {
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

    pa_sample_spec spec{};
    spec.format = PA_SAMPLE_FLOAT32LE;
    spec.rate = std::uint32_t(format.sampleRate);
    spec.channels = std::uint8_t(format.channels);

    PulseConnection::Lock lock(*connection);
    record->stream_ = pa_stream_new(connection->context(), streamName.toUtf8().constData(), &spec, nullptr);
    if (!record->stream_) {
        return fail(QStringLiteral("The recording could not be made: %1").arg(connection->lastError()));
    }
    pa_stream_set_state_callback(record->stream_, &PulseRecordStream::stateChanged, record.get());
    pa_stream_set_read_callback(record->stream_, &PulseRecordStream::readable, record.get());

    pa_buffer_attr attributes{};
    attributes.maxlength = std::uint32_t(-1);
    attributes.fragsize = std::uint32_t(pa_usec_to_bytes(pa_usec_t(format.fragmentMilliseconds) * PA_USEC_PER_MSEC, &spec));
    const QByteArray device = source.toUtf8();
    if (pa_stream_connect_record(record->stream_, source.isEmpty() ? nullptr : device.constData(), &attributes,
                                 PA_STREAM_ADJUST_LATENCY) < 0) {
        return fail(QStringLiteral("The recording could not start: %1").arg(connection->lastError()));
    }
    for (;;) {
        const pa_stream_state_t state = pa_stream_get_state(record->stream_);
        if (state == PA_STREAM_READY) {
            break;
        }
        if (!PA_STREAM_IS_GOOD(state)) {
            return fail(QStringLiteral("The recording could not start: %1").arg(connection->lastError()));
        }
        connection->wait();
    }
    if (const char* name = pa_stream_get_device_name(record->stream_)) {
        record->sourceName_ = QString::fromUtf8(name);
    }
    return record;
}

PulseRecordStream::~PulseRecordStream() { stop(); }

void PulseRecordStream::stop() {
    if (!stream_) {
        return;
    }
    PulseConnection::Lock lock(*connection_);
    pa_stream_set_read_callback(stream_, nullptr, nullptr);
    pa_stream_set_state_callback(stream_, nullptr, nullptr);
    pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
    stream_ = nullptr;
}

void PulseRecordStream::stateChanged(pa_stream*, void* self) {
    auto* record = static_cast<PulseRecordStream*>(self);
    pa_threaded_mainloop_signal(record->connection_->mainloop(), 0);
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
