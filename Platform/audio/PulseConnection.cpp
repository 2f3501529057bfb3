/*
 * Turns PulseAudio's asynchronous calls into blocking ones. A caller takes the lock, starts an
 * operation and sleeps in `finish`; the reply callback runs on the event thread, fills the
 * caller's Answer and signals, and the caller wakes to check what arrived. An Alarm adds a wake-up
 * at the deadline, so silence from the server ends the wait too. `stalled_` records that case for
 * `lastError`, which otherwise reports the context's own error.
 */
#include "Platform/audio/PulseConnection.h"

#include <pulse/pulseaudio.h>

#include <QDeadlineTimer>

#include <algorithm>

namespace platform {
namespace {

// Runs on the event thread with the loop's lock already held, so it must not block or take the
// lock; it just wakes whoever waits in `open` or `finish` to look at the state again.
void signalOnStateChange(pa_context*, void* mainloop) {
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(mainloop), 0);
}

bool contextFailed(pa_context* context) {
    const pa_context_state_t state = pa_context_get_state(context);
    return state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED;
}

// Signals the event thread once at a deadline, so a wait for a server that
// stopped answering ends. Made and freed with the lock held.
class Alarm {
public:
    // The deadline starts in the initialiser list, before the timer's due time is computed, so
    // `expired` should already be true when the signal comes. In the other order a waiter could
    // wake a moment early, find time left and sleep again with no second signal to come.
    Alarm(pa_threaded_mainloop* mainloop, std::chrono::milliseconds after)
        : api_(pa_threaded_mainloop_get_api(mainloop)), deadline_(after) {
        timeval due{};
        pa_timeval_add(pa_gettimeofday(&due), pa_usec_t(std::max<qint64>(after.count(), 0)) * PA_USEC_PER_MSEC);
        event_ = api_->time_new(
            api_, &due,
            [](pa_mainloop_api*, pa_time_event*, const timeval*, void* loop) {
                pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
            },
            mainloop);
    }
    ~Alarm() {
        if (event_) {
            api_->time_free(event_);
        }
    }
    Alarm(const Alarm&) = delete;
    Alarm& operator=(const Alarm&) = delete;

    bool expired() const { return deadline_.hasExpired(); }

private:
    pa_mainloop_api* api_;
    pa_time_event* event_ = nullptr;
    QDeadlineTimer deadline_;
};

// Lives on the caller's stack while a callback writes to it from the event thread. That works
// because `finish` returns once the operation has ended, been cancelled or lost its connection,
// after which no callback touches it.
struct Answer {
    pa_threaded_mainloop* mainloop = nullptr;
    PulseConnection::ServerInfo info;
    std::uint32_t index = PA_INVALID_INDEX;
    bool success = false;
    QString text;
};

}  // namespace

Result<std::shared_ptr<PulseConnection>> PulseConnection::open(const QString& clientName,
                                                               std::chrono::milliseconds timeout) {
    // Held by the shared pointer from the start, so each early return below runs the destructor,
    // which copes with a loop or context that was never made.
    std::shared_ptr<PulseConnection> connection(new PulseConnection);
    connection->mainloop_ = pa_threaded_mainloop_new();
    if (!connection->mainloop_) {
        return fail(QStringLiteral("The sound system could not be reached (no event loop)."));
    }
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, clientName.toUtf8().constData());
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, "app.cuewell.mac");
    connection->context_ = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(connection->mainloop_),
                                                        clientName.toUtf8().constData(), properties);
    pa_proplist_free(properties);
    if (!connection->context_) {
        return fail(QStringLiteral("The sound system could not be reached (no context)."));
    }
    // Set before the thread starts and the connection begins, so no state change can pass without
    // a signal.
    pa_context_set_state_callback(connection->context_, signalOnStateChange, connection->mainloop_);
    if (pa_threaded_mainloop_start(connection->mainloop_) < 0) {
        return fail(QStringLiteral("The sound system could not be reached (no event thread)."));
    }

    // Declared after `connection` so that it is destroyed first: a failed return frees the alarm,
    // then unlocks, then runs the destructor, whose stop call must not be made with the lock held.
    Lock lock(*connection);
    if (pa_context_connect(connection->context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        return fail(QStringLiteral("The sound system could not be reached: %1").arg(connection->lastError()));
    }
    // The state callback signals every change; the alarm signals once more at
    // the deadline, so the wait ends when the server never answers.
    const Alarm alarm(connection->mainloop_, timeout);
    connection->answerLimit_ = timeout;
    for (;;) {
        // A wake-up does not say what happened, so the state is read afresh each time. It is
        // checked before the alarm, so a connection that becomes ready right at the deadline still
        // counts.
        const pa_context_state_t state = pa_context_get_state(connection->context_);
        if (state == PA_CONTEXT_READY) {
            return connection;
        }
        if (!PA_CONTEXT_IS_GOOD(state)) {
            return fail(QStringLiteral("The sound system could not be reached: %1").arg(connection->lastError()));
        }
        if (alarm.expired()) {
            return fail(QStringLiteral("The sound system did not answer in time."));
        }
        pa_threaded_mainloop_wait(connection->mainloop_);
    }
}

// Stopping the thread first means no callback can run during the rest, which therefore needs no
// lock. The context goes before the loop because it was built on the loop's API. This must not run
// on the event thread, which cannot stop itself.
PulseConnection::~PulseConnection() {
    if (mainloop_) {
        pa_threaded_mainloop_stop(mainloop_);
    }
    if (context_) {
        pa_context_disconnect(context_);
        pa_context_unref(context_);
    }
    if (mainloop_) {
        pa_threaded_mainloop_free(mainloop_);
    }
}

// While this lives the event thread cannot dispatch callbacks. PulseAudio forbids taking it on the
// event thread itself.
PulseConnection::Lock::Lock(PulseConnection& connection) : mainloop_(connection.mainloop_) {
    pa_threaded_mainloop_lock(mainloop_);
}

PulseConnection::Lock::~Lock() {
    pa_threaded_mainloop_unlock(mainloop_);
}

// The lock is released during the sleep and taken again before returning, which is what lets
// callbacks run meanwhile. Any signal on the loop ends the sleep, so callers test their condition
// in a loop.
void PulseConnection::wait() {
    pa_threaded_mainloop_wait(mainloop_);
}

// Uses up the caller's reference to the operation. A null operation means the request could not be
// made, and the context's error tells why. True says only that the server replied; whether it
// agreed is for the caller to read from its Answer.
bool PulseConnection::finish(pa_operation* operation) {
    stalled_ = false;
    if (!operation) {
        return false;
    }
    const Alarm alarm(mainloop_, answerLimit_);
    while (pa_operation_get_state(operation) == PA_OPERATION_RUNNING && !contextFailed(context_)) {
        if (alarm.expired()) {
            // Its answer, should it ever come, goes nowhere.
            pa_operation_cancel(operation);
            stalled_ = true;
            break;
        }
        wait();
    }
    // Read before the unref, which may free the operation. A cancelled one is not done, so a
    // timeout gives false.
    const bool done = pa_operation_get_state(operation) == PA_OPERATION_DONE;
    pa_operation_unref(operation);
    return done;
}

pa_stream* PulseConnection::newFloatStream(const QString& name, int sampleRate, int channels) {
    pa_sample_spec spec{};
    spec.format = PA_SAMPLE_FLOAT32LE;
    spec.rate = std::uint32_t(sampleRate);
    spec.channels = std::uint8_t(channels);
    // With no channel map given, the library uses its default layout for the channel count.
    return pa_stream_new(context_, name.toUtf8().constData(), &spec, nullptr);
}

// The stream's state callback must be set by the caller and must signal the loop, or a change may
// go unnoticed until the alarm. Connect the stream first: an unconnected one does not count as
// good and gives false at once.
bool PulseConnection::waitUntilReady(pa_stream* stream) {
    stalled_ = false;
    const Alarm alarm(mainloop_, answerLimit_);
    for (;;) {
        const pa_stream_state_t state = pa_stream_get_state(stream);
        if (state == PA_STREAM_READY) {
            return true;
        }
        if (!PA_STREAM_IS_GOOD(state)) {
            return false;
        }
        if (alarm.expired()) {
            stalled_ = true;
            return false;
        }
        wait();
    }
}

// Callbacks are removed first because disconnecting changes the stream's state and would otherwise
// report it to the owner. The caller's reference ends here, so the pointer must not be used
// afterwards.
void PulseConnection::release(pa_stream* stream) {
    pa_stream_set_read_callback(stream, nullptr, nullptr);
    pa_stream_set_write_callback(stream, nullptr, nullptr);
    pa_stream_set_state_callback(stream, nullptr, nullptr);
    // A move the server made before it heard of the disconnection is still
    // reported afterwards, to an owner that may be gone.
    pa_stream_set_moved_callback(stream, nullptr, nullptr);
    pa_stream_disconnect(stream);
    pa_stream_unref(stream);
}

QString PulseConnection::lastError() const {
    if (stalled_) {
        return QStringLiteral("the sound system did not answer within %1 s").arg(answerLimit_.count() / 1000.0);
    }
    return QString::fromUtf8(pa_strerror(pa_context_errno(context_)));
}

bool PulseConnection::isConnected() {
    Lock lock(*this);
    return pa_context_get_state(context_) == PA_CONTEXT_READY;
}

Result<PulseConnection::ServerInfo> PulseConnection::serverInfo() {
    Answer answer;
    answer.mainloop = mainloop_;
    Lock lock(*this);
    auto* operation = pa_context_get_server_info(
        context_,
        [](pa_context*, const pa_server_info* info, void* data) {
            auto* answer = static_cast<Answer*>(data);
            // The library passes null when the request failed; `success` then stays false, but the
            // signal is still sent so the waiter wakes.
            if (info) {
                answer->info.defaultSink = QString::fromUtf8(info->default_sink_name);
                answer->info.defaultSource = QString::fromUtf8(info->default_source_name);
                answer->info.serverName = QString::fromUtf8(info->server_name);
                answer->success = true;
            }
            pa_threaded_mainloop_signal(answer->mainloop, 0);
        },
        &answer);
    if (!finish(operation) || !answer.success) {
        return fail(QStringLiteral("The sound system did not describe itself: %1").arg(lastError()));
    }
    return answer.info;
}

Result<bool> PulseConnection::hasSource(const QString& name) {
    const auto described = sourceDescription(name);
    if (!described) {
        return described.error();
    }
    return described->has_value();
}

Result<std::optional<QString>> PulseConnection::sourceDescription(const QString& name) {
    Answer answer;
    answer.mainloop = mainloop_;
    Lock lock(*this);
    const QByteArray wanted = name.toUtf8();
    auto* operation = pa_context_get_source_info_by_name(
        context_, wanted.constData(),
        [](pa_context*, const pa_source_info* source, int, void* data) {
            auto* answer = static_cast<Answer*>(data);
            // Called once with the source and once more with null to end the list; the second call
            // leaves the stored text alone.
            if (source) {
                answer->success = true;
                answer->text = QString::fromUtf8(source->description ? source->description : source->name);
            }
            pa_threaded_mainloop_signal(answer->mainloop, 0);
        },
        &answer);
    // A source that is not there ends the request with no answer.
    if (!finish(operation)) {
        return fail(QStringLiteral("The sound system did not answer: %1").arg(lastError()));
    }
    if (!answer.success) {
        return std::optional<QString>();
    }
    return std::optional<QString>(answer.text);
}

Result<QString> PulseConnection::defaultSinkMonitor() {
    // This takes and releases the lock itself, before the second query takes it, so the default
    // output may change between the two.
    const auto info = serverInfo();
    if (!info) {
        return info.error();
    }
    if (info->defaultSink.isEmpty()) {
        return fail(QStringLiteral("The sound system has no output to listen to."));
    }
    Answer answer;
    answer.mainloop = mainloop_;
    Lock lock(*this);
    auto* operation = pa_context_get_sink_info_by_name(
        context_, info->defaultSink.toUtf8().constData(),
        [](pa_context*, const pa_sink_info* sink, int, void* data) {
            auto* answer = static_cast<Answer*>(data);
            if (sink && sink->monitor_source_name) {
                answer->text = QString::fromUtf8(sink->monitor_source_name);
                answer->success = true;
            }
            pa_threaded_mainloop_signal(answer->mainloop, 0);
        },
        &answer);
    if (!finish(operation) || !answer.success || answer.text.isEmpty()) {
        return fail(QStringLiteral("The sound output \"%1\" cannot be listened to.").arg(info->defaultSink));
    }
    return answer.text;
}

Result<std::uint32_t> PulseConnection::loadModule(const QString& name, const QString& arguments) {
    Answer answer;
    answer.mainloop = mainloop_;
    Lock lock(*this);
    auto* operation = pa_context_load_module(
        context_, name.toUtf8().constData(), arguments.toUtf8().constData(),
        [](pa_context*, std::uint32_t index, void* data) {
            auto* answer = static_cast<Answer*>(data);
            answer->index = index;
            pa_threaded_mainloop_signal(answer->mainloop, 0);
        },
        &answer);
    // The index starts out invalid and a refusal reports the same value, so one test covers both a
    // refusal and a missing reply.
    if (!finish(operation) || answer.index == PA_INVALID_INDEX) {
        return fail(QStringLiteral("The sound system refused the module %1: %2").arg(name, lastError()));
    }
    return answer.index;
}

Outcome<> PulseConnection::unloadModule(std::uint32_t index) {
    Answer answer;
    answer.mainloop = mainloop_;
    Lock lock(*this);
    auto* operation = pa_context_unload_module(
        context_, index,
        [](pa_context*, int success, void* data) {
            auto* answer = static_cast<Answer*>(data);
            answer->success = success != 0;
            pa_threaded_mainloop_signal(answer->mainloop, 0);
        },
        &answer);
    // A reply alone is not enough: the server can answer that it did not unload the module, which
    // arrives as a zero `success`.
    if (!finish(operation) || !answer.success) {
        return fail(QStringLiteral("The sound system kept module %1: %2").arg(index).arg(lastError()));
    }
    return {};
}

}  // namespace platform
