#include "Platform/audio/PulseRecordStream.h"

#include <pulse/pulseaudio.h>

#include <cstring>
#include <optional>

namespace platform {

namespace {

// Whether the server's source of that index is an output's monitor (lock
// held, not on the event thread); nothing when the server does not say.
std::optional<bool> isMonitor(PulseConnection& connection, std::uint32_t index) {
    struct Asked {
        pa_threaded_mainloop* mainloop;
        std::optional<bool> monitor;
    } asked{connection.mainloop(), std::nullopt};
    pa_operation* operation = pa_context_get_source_info_by_index(
        connection.context(), index,
        [](pa_context*, const pa_source_info* info, int, void* data) {
            auto* answer = static_cast<Asked*>(data);
            if (info) {
                answer->monitor = info->monitor_of_sink != PA_INVALID_INDEX;
            }
            pa_threaded_mainloop_signal(answer->mainloop, 0);
        },
        &asked);
    if (!connection.finish(operation)) {
        return std::nullopt;
    }
    return asked.monitor;
}

}  // namespace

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
    if (format.microphone && format.refuseMonitor &&
        isMonitor(*connection, pa_stream_get_device_index(record->stream_)).value_or(false)) {
        PulseConnection::release(record->stream_);
        record->stream_ = nullptr;
        return fail(QStringLiteral("The sound system has no microphone, only the monitor of an output."));
    }
    if (format.microphone) {
        pa_stream_set_moved_callback(record->stream_, &PulseRecordStream::moved, record.get());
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
    // A check of where the recording moved that is still waiting for its
    // answer is called off: its answer must find no recording.
    endCheck(true);
    PulseConnection::release(stream_);
    stream_ = nullptr;
}

void PulseRecordStream::setOnLost(std::function<void(const QString&)> handler) {
    PulseConnection::Lock lock(*connection_);
    onLost_ = std::move(handler);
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

void PulseRecordStream::moved(pa_stream* stream, void* self) {
    auto* record = static_cast<PulseRecordStream*>(self);
    // Whether the new source is a monitor, and whether the old one is still
    // there, come back later on this thread; until then nothing is handed
    // on. A monitor the user chose is recorded, one the server fell back on
    // when the microphone went away is not. A check still running for an
    // earlier move gives way to this one.
    record->endCheck(true);
    record->checking_ = true;
    record->movedOntoMonitor_ = false;
    record->followCheck(pa_context_get_source_info_by_index(
        record->connection_->context(), pa_stream_get_device_index(stream), &PulseRecordStream::movedOnto, record));
}

void PulseRecordStream::movedOnto(pa_context* context, const pa_source_info* info, int, void* self) {
    auto* record = static_cast<PulseRecordStream*>(self);
    if (info) {
        record->movedOntoMonitor_ = info->monitor_of_sink != PA_INVALID_INDEX;
        return;
    }
    // The name stays the one the recording started on: only this thread
    // looks at where it went.
    if (!record->movedOntoMonitor_ || record->sourceName_.isEmpty()) {
        record->endCheck(false);
        return;
    }
    const QByteArray from = record->sourceName_.toUtf8();
    record->followCheck(
        pa_context_get_source_info_by_name(context, from.constData(), &PulseRecordStream::leftSource, record));
}

void PulseRecordStream::leftSource(pa_context*, const pa_source_info* old, int last, void* self) {
    auto* record = static_cast<PulseRecordStream*>(self);
    if (old) {
        // Still there: the user moved the recording.
        record->movedOntoMonitor_ = false;
        return;
    }
    // The end of the answer; an error means no such source.
    record->endCheck(false);
    if (last < 0 && record->movedOntoMonitor_) {
        record->lostSource();
    }
}

void PulseRecordStream::followCheck(pa_operation* operation) {
    if (checkOperation_) {
        pa_operation_unref(checkOperation_);
    }
    checkOperation_ = operation;
    if (!operation) {
        checking_ = false;
    }
}

void PulseRecordStream::endCheck(bool cancel) {
    if (checkOperation_) {
        if (cancel) {
            pa_operation_cancel(checkOperation_);
        }
        pa_operation_unref(checkOperation_);
        checkOperation_ = nullptr;
    }
    checking_ = false;
}

void PulseRecordStream::lostSource() {
    if (lost_ || !stream_) {
        return;
    }
    lost_ = true;
    if (onLost_) {
        onLost_(QStringLiteral("The microphone went away; the sound system offered only the monitor of an "
                               "output in its place."));
    }
}

void PulseRecordStream::readable(pa_stream* stream, size_t, void* self) {
    auto* record = static_cast<PulseRecordStream*>(self);
    // What a monitor carries in a lost microphone's place never reaches
    // the sink, nor anything while a move is being looked at.
    const bool withheld = record->lost_ || record->checking_;
    const void* data = nullptr;
    size_t bytes = 0;
    while (pa_stream_readable_size(stream) > 0) {
        if (pa_stream_peek(stream, &data, &bytes) < 0 || bytes == 0) {
            return;
        }
        // A hole (no data for a stretch) carries no samples to hand on.
        if (data && !withheld) {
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
