/*
 * Collects three moments per frame from a window's signals and answers questions about finished
 * frames. The two synchronisation signals fill pending slots, and the swap turns these into one
 * entry of `frames_`, so a frame still under way is not seen by the queries. `mutex_` guards all
 * of it, since the handlers run on the thread that emits the signals and the queries may come from
 * another.
 */
#include "FrameTimes.h"

#include "Platform/clock/Clock.h"

#include <QQuickWindow>

#include <algorithm>

FrameTimes::FrameTimes(QQuickWindow& window) {
    const auto now = [] { return platform::Clock::shared().uptime(); };
    // Each moment of the frame under way, taken on the render thread.
    const auto stamp = [this, &window, now](auto signal, std::optional<std::chrono::nanoseconds> FrameTimes::*moment) {
        // A direct connection stamps the moment during the signal itself; a queued one would stamp
        // when the event loop reached it.
        QObject::connect(
            &window, signal, &window,
            [this, now, moment] {
                const QMutexLocker lock(&mutex_);
                this->*moment = now();
            },
            Qt::DirectConnection);
    };
    stamp(&QQuickWindow::beforeSynchronizing, &FrameTimes::syncing_);
    stamp(&QQuickWindow::afterSynchronizing, &FrameTimes::synchronised_);
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [this, now] {
            const QMutexLocker lock(&mutex_);
            // A swap with no synchronisation since the last one is dropped, as it has no start.
            if (syncing_) {
                frames_.push_back({*syncing_, synchronised_.value_or(*syncing_), now()});
                syncing_.reset();
                synchronised_.reset();
            }
        },
        Qt::DirectConnection);
}

std::optional<FrameTimes::Frame> FrameTimes::firstShowing(std::chrono::nanoseconds changed) const {
    const QMutexLocker lock(&mutex_);
    for (const Frame& frame : frames_) {
        if (frame.synced >= changed) {
            return frame;
        }
    }
    return std::nullopt;
}

bool FrameTimes::drawingAt(std::chrono::nanoseconds at) const {
    const QMutexLocker lock(&mutex_);
    return std::any_of(frames_.cbegin(), frames_.cend(),
                       [at](const Frame& frame) { return frame.synced < at && at < frame.swapped; });
}

std::vector<std::chrono::nanoseconds> FrameTimes::madeSince(std::chrono::nanoseconds from) const {
    const QMutexLocker lock(&mutex_);
    std::vector<std::chrono::nanoseconds> made;
    for (const Frame& frame : frames_) {
        // Chosen by swap: from 20, a frame of 10 to 26 counts with its full 16.
        if (frame.swapped >= from) {
            made.push_back(frame.swapped - frame.synced);
        }
    }
    return made;
}
