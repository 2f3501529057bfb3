#include "Platform/audio/PulsePlaybackStream.h"

#include <pulse/pulseaudio.h>

#include <cstring>

namespace platform {

Result<std::unique_ptr<PulsePlaybackStream>> PulsePlaybackStream::open(std::shared_ptr<PulseConnection> connection,
                                                                       const QString& sink, const QString& streamName,
                                                                       Format format, Render render) {
    if (!connection) {
        return fail(QStringLiteral("The sound system is not connected."));
    }
    if (format.sampleRate <= 0 || format.channels <= 0 || format.channels > int(PA_CHANNELS_MAX)) {
        return fail(QStringLiteral("A playback needs a positive rate and a channel count."));
    }
    std::unique_ptr<PulsePlaybackStream> playback(new PulsePlaybackStream);
    playback->connection_ = connection;
    playback->format_ = format;
    playback->render_ = std::move(render);

    PulseConnection::Lock lock(*connection);
    playback->stream_ = connection->newFloatStream(streamName, format.sampleRate, format.channels);
    if (!playback->stream_) {
        return fail(QStringLiteral("The playback could not be made: %1").arg(connection->lastError()));
    }
    pa_stream_set_state_callback(playback->stream_, &PulsePlaybackStream::stateChanged, playback.get());
    pa_stream_set_write_callback(playback->stream_, &PulsePlaybackStream::writable, playback.get());

    pa_buffer_attr attributes{};
    attributes.maxlength = std::uint32_t(-1);
    attributes.tlength = std::uint32_t(pa_usec_to_bytes(pa_usec_t(std::chrono::microseconds(format.latency).count()),
                                                        pa_stream_get_sample_spec(playback->stream_)));
    attributes.prebuf = std::uint32_t(-1);
    attributes.minreq = std::uint32_t(-1);
    attributes.fragsize = std::uint32_t(-1);
    const QByteArray device = sink.toUtf8();
    if (pa_stream_connect_playback(
            playback->stream_, sink.isEmpty() ? nullptr : device.constData(), &attributes,
            pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | (format.corked ? PA_STREAM_START_CORKED : 0)), nullptr,
            nullptr) < 0 ||
        !connection->waitUntilReady(playback->stream_)) {
        return fail(QStringLiteral("The playback could not start: %1").arg(connection->lastError()));
    }
    if (const char* name = pa_stream_get_device_name(playback->stream_)) {
        playback->sinkName_ = QString::fromUtf8(name);
    }
    return playback;
}

PulsePlaybackStream::~PulsePlaybackStream() {
    stop();
}

void PulsePlaybackStream::stop() {
    if (!stream_) {
        return;
    }
    PulseConnection::Lock lock(*connection_);
    PulseConnection::release(stream_);
    stream_ = nullptr;
}

void PulsePlaybackStream::setCorked(bool corked) {
    if (!stream_) {
        return;
    }
    PulseConnection::Lock lock(*connection_);
    if (pa_operation* operation = pa_stream_cork(stream_, corked ? 1 : 0, nullptr, nullptr)) {
        pa_operation_unref(operation);
    }
}

void PulsePlaybackStream::whileHeld(const std::function<void()>& change) {
    if (!stream_) {
        change();
        return;
    }
    PulseConnection::Lock lock(*connection_);
    change();
}

void PulsePlaybackStream::flush() {
    if (!stream_) {
        return;
    }
    PulseConnection::Lock lock(*connection_);
    if (pa_operation* operation = pa_stream_flush(stream_, nullptr, nullptr)) {
        pa_operation_unref(operation);
    }
}

void PulsePlaybackStream::stateChanged(pa_stream*, void* self) {
    auto* playback = static_cast<PulsePlaybackStream*>(self);
    pa_threaded_mainloop_signal(playback->connection_->mainloop(), 0);
}

void PulsePlaybackStream::writable(pa_stream* stream, size_t bytes, void* self) {
    auto* playback = static_cast<PulsePlaybackStream*>(self);
    const size_t frameBytes = sizeof(float) * size_t(playback->format_.channels);
    while (bytes >= frameBytes) {
        void* data = nullptr;
        size_t room = bytes;
        if (pa_stream_begin_write(stream, &data, &room) < 0 || !data || room < frameBytes) {
            return;
        }
        const size_t frames = room / frameBytes;
        auto* samples = static_cast<float*>(data);
        if (playback->render_) {
            playback->render_(samples, frames);
        } else {
            std::memset(samples, 0, frames * frameBytes);
        }
        if (pa_stream_write(stream, data, frames * frameBytes, nullptr, 0, PA_SEEK_RELATIVE) < 0) {
            return;
        }
        bytes -= std::min(bytes, frames * frameBytes);
    }
}

}  // namespace platform
