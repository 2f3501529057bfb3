/*
 * Opens a float playback stream on a shared connection and fills it from a render function
 * whenever the server asks for more. open sets the callbacks, connects and waits until the stream
 * is ready; after that writable runs on the event thread, while the other operations take the
 * connection's lock to keep it out. The stream ends through stop, or through endWhenPlayed and
 * drained; both lead to close, and a null stream_ then turns later operations into no-ops.
 */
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

    // Made after playback, so on a failed return the lock is released first, and the destructor
    // then takes it again to release the stream.
    PulseConnection::Lock lock(*connection);
    playback->stream_ = connection->newFloatStream(streamName, format.sampleRate, format.channels);
    if (!playback->stream_) {
        return fail(QStringLiteral("The playback could not be made: %1").arg(connection->lastError()));
    }
    // The callbacks keep the object's bare address, which stays the same when the unique_ptr is
    // moved to the caller.
    pa_stream_set_state_callback(playback->stream_, &PulsePlaybackStream::stateChanged, playback.get());
    pa_stream_set_write_callback(playback->stream_, &PulsePlaybackStream::writable, playback.get());

    pa_buffer_attr attributes{};
    attributes.maxlength = std::uint32_t(-1);
    // The latency in bytes: 40 ms at 48000 Hz and one channel is 1920 frames of 4 bytes, so 7680.
    // The fields set to -1 are left to the server.
    attributes.tlength = std::uint32_t(pa_usec_to_bytes(pa_usec_t(std::chrono::microseconds(format.latency).count()),
                                                        pa_stream_get_sample_spec(playback->stream_)));
    attributes.prebuf = std::uint32_t(-1);
    attributes.minreq = std::uint32_t(-1);
    attributes.fragsize = std::uint32_t(-1);
    // Kept in a variable because the connect call below gets a pointer into it.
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
    PulseConnection::Lock lock(*connection_);
    close();
}

void PulsePlaybackStream::close() {
    // Cancelled first, so that drained is not called later with a pointer to an object that may be
    // gone. Both fields are nulled, so closing twice does nothing more.
    if (draining_) {
        pa_operation_cancel(draining_);
        pa_operation_unref(draining_);
        draining_ = nullptr;
    }
    if (stream_) {
        PulseConnection::release(stream_);
        stream_ = nullptr;
    }
}

void PulsePlaybackStream::endWhenPlayed() {
    // Takes no lock, as the event thread already holds it while it runs the render function.
    // ending_ is not reset, so a second call does nothing.
    if (ending_ || !stream_) {
        return;
    }
    ending_ = true;
    draining_ = pa_stream_drain(stream_, &PulsePlaybackStream::drained, this);
    if (!draining_) {
        close();
    }
}

void PulsePlaybackStream::drained(pa_stream*, int, void* self) {
    // Played out, or the stream failed on its way there: either way it
    // has nothing more to play. The wait ends here, so it is not called off.
    auto* playback = static_cast<PulsePlaybackStream*>(self);
    pa_operation_unref(playback->draining_);
    playback->draining_ = nullptr;
    playback->close();
}

void PulsePlaybackStream::setCorked(bool corked) {
    PulseConnection::Lock lock(*connection_);
    if (!stream_) {
        return;
    }
    // No callback is given and nothing waits for the result; letting go of the operation does not
    // cancel it.
    if (pa_operation* operation = pa_stream_cork(stream_, corked ? 1 : 0, nullptr, nullptr)) {
        pa_operation_unref(operation);
    }
}

void PulsePlaybackStream::whileHeld(const std::function<void()>& change) {
    // The event thread needs this lock to call render_, so a slow change holds up the audio.
    PulseConnection::Lock lock(*connection_);
    change();
}

void PulsePlaybackStream::flush() {
    PulseConnection::Lock lock(*connection_);
    if (!stream_) {
        return;
    }
    if (pa_operation* operation = pa_stream_flush(stream_, nullptr, nullptr)) {
        pa_operation_unref(operation);
    }
}

void PulsePlaybackStream::stateChanged(pa_stream*, void* self) {
    auto* playback = static_cast<PulsePlaybackStream*>(self);
    // Wakes open, which waits for the stream to become ready or fail.
    pa_threaded_mainloop_signal(playback->connection_->mainloop(), 0);
}

void PulsePlaybackStream::writable(pa_stream* stream, size_t bytes, void* self) {
    auto* playback = static_cast<PulsePlaybackStream*>(self);
    if (playback->ending_) {
        return;
    }
    const size_t frameBytes = sizeof(float) * size_t(playback->format_.channels);
    while (bytes >= frameBytes) {
        void* data = nullptr;
        // Goes in as the space wanted and comes back as the space given, which may be smaller;
        // hence the loop.
        size_t room = bytes;
        if (pa_stream_begin_write(stream, &data, &room) < 0 || !data || room < frameBytes) {
            return;
        }
        // Whole frames only: with two channels a frame is 8 bytes, so room for 4100 bytes gives
        // 512 frames, and 4096 bytes are written.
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
        // The smaller of the two is taken off so that the unsigned count cannot wrap below zero:
        // 6000 less 4096 leaves 1904 for the next turn.
        bytes -= std::min(bytes, frames * frameBytes);
        // render_ may have called endWhenPlayed just now, so this is checked again before it could
        // be asked for more.
        if (playback->ending_) {
            return;
        }
    }
}

}  // namespace platform
