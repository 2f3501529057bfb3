/*
 * Keeps the default output's mute and volume, read and written on a worker thread so that a
 * request returns without waiting for the server. refresh, unmute and setVolume only leave a
 * request under mutex_ and wake run, which carries it out, reads the output back and stores the
 * result for level. The watch that run starts calls refresh from its event thread, so a change
 * made elsewhere takes the same path.
 */
#include "Platform/audio/PulseOutputLevel.h"

#include "Platform/audio/PulseConnection.h"
#include "Platform/audio/PulseOutputWatch.h"

#include <pulse/pulseaudio.h>

#include <QMetaObject>

#include <algorithm>

namespace platform {
namespace {

// The server's name for whatever output is the default now.
constexpr const char* defaultSink = "@DEFAULT_SINK@";

struct SinkAnswer {
    pa_threaded_mainloop* mainloop = nullptr;
    bool found = false;
    bool muted = false;
    pa_cvolume volume{};
};

void sinkHeard(pa_context*, const pa_sink_info* info, int eol, void* self) {
    auto* answer = static_cast<SinkAnswer*>(self);
    // An output comes with eol 0, followed by a closing call with eol above 0; an error brings eol
    // below 0. The info lasts only for the call, so its values are copied.
    if (eol == 0 && info) {
        answer->found = true;
        answer->muted = info->mute != 0;
        answer->volume = info->volume;
    }
    if (eol != 0) {
        pa_threaded_mainloop_signal(answer->mainloop, 0);
    }
}

void doneSignal(pa_context*, int, void* mainloop) {
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(mainloop), 0);
}

SinkAnswer readSink(PulseConnection& connection) {
    SinkAnswer answer;
    answer.mainloop = connection.mainloop();
    PulseConnection::Lock lock(connection);
    connection.finish(pa_context_get_sink_info_by_name(connection.context(), defaultSink, sinkHeard, &answer));
    return answer;
}

void writeMute(PulseConnection& connection) {
    PulseConnection::Lock lock(connection);
    // The 0 is the new mute state: this only takes the mute off.
    connection.finish(
        pa_context_set_sink_mute_by_name(connection.context(), defaultSink, 0, doneSignal, connection.mainloop()));
}

void writeVolume(PulseConnection& connection, double volume) {
    const SinkAnswer sink = readSink(connection);
    if (!sink.found || sink.volume.channels == 0) {
        return;
    }
    // Starts from the output's own volume to keep its channel count, then gives every channel the
    // same level: 0.5 becomes 32768 of PA_VOLUME_NORM's 65536, and 1.5 is held to 65536.
    pa_cvolume wanted = sink.volume;
    pa_cvolume_set(&wanted, sink.volume.channels,
                   pa_volume_t(std::lround(std::clamp(volume, 0.0, 1.0) * PA_VOLUME_NORM)));
    PulseConnection::Lock lock(connection);
    connection.finish(pa_context_set_sink_volume_by_name(connection.context(), defaultSink, &wanted, doneSignal,
                                                         connection.mainloop()));
}

}  // namespace

PulseOutputLevel::PulseOutputLevel(std::chrono::milliseconds firstLook, QObject* parent) : OutputLevelWatch(parent) {
    worker_ = std::thread([this] { run(); });
    std::unique_lock<std::mutex> hold(mutex_);
    // dirty_ starts out true, so run looks without being asked. The count also shows a look that
    // ended before this wait began. If the time runs out, level gives a default OutputLevel until
    // the look is done.
    wakeUp_.wait_for(hold, firstLook, [this] { return looks_ > 0; });
}

PulseOutputLevel::~PulseOutputLevel() {
    wake([this] { stopping_ = true; });
    worker_.join();
}

OutputLevel PulseOutputLevel::level() const {
    const std::lock_guard<std::mutex> hold(mutex_);
    return level_;
}

void PulseOutputLevel::wake(const std::function<void()>& change) {
    {
        const std::lock_guard<std::mutex> hold(mutex_);
        // Runs with mutex_ held, so it may only set fields; calling level or wake from it would
        // deadlock.
        change();
    }
    wakeUp_.notify_all();
}

void PulseOutputLevel::refresh() {
    wake([this] { dirty_ = true; });
}

void PulseOutputLevel::unmute() {
    wake([this] { unmute_ = true; });
}

void PulseOutputLevel::setVolume(double volume) {
    // A later value replaces one not yet taken: 0.2 and then 0.6 before run wakes writes only 0.6.
    wake([this, volume] { volume_ = volume; });
}

void PulseOutputLevel::run() {
    std::unique_ptr<PulseOutputWatch> watch;
    for (;;) {
        bool unmute = false;
        std::optional<double> volume;
        {
            std::unique_lock<std::mutex> hold(mutex_);
            wakeUp_.wait(hold, [this] { return stopping_ || dirty_ || unmute_ || volume_; });
            if (stopping_) {
                break;
            }
            // Cleared before the look, so a change told during it sets dirty_ again and brings
            // another round.
            dirty_ = false;
            unmute = std::exchange(unmute_, false);
            volume = std::exchange(volume_, std::nullopt);
        }
        if (watch && !watch->connection()->isConnected()) {
            watch.reset();
        }
        if (!watch) {
            // When this fails, the round stores a default OutputLevel, and the next wake tries
            // again.
            auto started = PulseOutputWatch::start([this] { refresh(); }, PulseOutputWatch::Changes::outputsAndLevels);
            if (started) {
                watch = std::move(started).value();
            }
        }
        OutputLevel now;
        if (watch) {
            PulseConnection& connection = *watch->connection();
            // The writes come before the read, so the level stored below already reflects them.
            if (unmute) {
                writeMute(connection);
            }
            if (volume) {
                writeVolume(connection, *volume);
            }
            const SinkAnswer sink = readSink(connection);
            now.server = connection.isConnected();
            now.output = sink.found;
            now.muted = sink.muted;
            // The loudest channel counts: 32768 gives 0.5, and an output amplified to 98304 gives
            // 1.5.
            now.volume = sink.found ? double(pa_cvolume_max(&sink.volume)) / PA_VOLUME_NORM : 0;
        }
        bool differs = false;
        {
            const std::lock_guard<std::mutex> hold(mutex_);
            differs = now != level_;
            level_ = now;
            ++looks_;
        }
        wakeUp_.notify_all();
        if (differs) {
            // Queued, so changed is emitted on the thread this object lives in, not on the worker.
            QMetaObject::invokeMethod(
                this, [this] { emit changed(); }, Qt::QueuedConnection);
        }
    }
    // The watch goes on this thread, before the level it tells.
    watch.reset();
}

}  // namespace platform
