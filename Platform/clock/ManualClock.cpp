/*
 * Keeps time as a count that grows only in advance(), and derives the wall time by adding that
 * count to a movable start. after() and every() both put an entry in one list, and advance() moves
 * time from one due entry to the next, running each. The entry and the caller's handle share one
 * State, so an entry whose pending flag is cleared is skipped and swept out.
 */
#include "Platform/clock/ManualClock.h"

#include <algorithm>

namespace platform {

ManualClock::ManualClock(QDateTime start) : wallStart_(std::move(start)) {}

QDateTime ManualClock::now() const {
    return wallStart_.addMSecs(std::chrono::duration_cast<Milliseconds>(elapsed_).count());
}

std::chrono::nanoseconds ManualClock::uptime() const {
    return elapsed_;
}

ScheduledWork ManualClock::after(Milliseconds delay, QObject* context, std::function<void()> work) {
    return schedule(delay, Milliseconds(0), context, std::move(work));
}

ScheduledWork ManualClock::every(Milliseconds interval, QObject* context, std::function<void()> work) {
    // A zero interval would never let time move on.
    const Milliseconds step = std::max(interval, Milliseconds(1));
    return schedule(step, step, context, std::move(work));
}

ScheduledWork ManualClock::schedule(Milliseconds delay, Milliseconds interval, QObject* context,
                                    std::function<void()> work) {
    auto state = std::make_shared<ScheduledWork::State>();
    // A negative delay counts as zero, so nothing is due in the past. Whether there was a context
    // is stored separately, because a null QPointer alone cannot tell "none was given" from "it
    // was destroyed".
    entries_.push_back(Entry{elapsed_ + std::max(delay, Milliseconds(0)), nextOrder_++, interval, context != nullptr,
                             QPointer<QObject>(context), std::move(work), state});
    return ScheduledWork(std::move(state));
}

void ManualClock::dropFinished() {
    std::erase_if(entries_, [](const Entry& entry) { return !entry.waiting(); });
}

void ManualClock::advance(Milliseconds by) {
    const std::chrono::nanoseconds target = elapsed_ + std::max(by, Milliseconds(0));
    for (;;) {
        // Swept on each round, since the work just run may have cancelled other entries or
        // destroyed their contexts.
        dropFinished();
        auto next = std::min_element(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (next == entries_.end() || next->due > target) {
            break;
        }
        elapsed_ = std::max(elapsed_, next->due);
        // Work may schedule more work, which can reallocate the list, so the
        // entry is copied out (or rescheduled) before it runs.
        std::function<void()> work = next->work;
        auto state = next->state;
        if (next->interval.count() > 0) {
            // The next run counts from the due time: every 10 ms, advanced by 35, runs at 10, 20
            // and 30 and is then due at 40. The fresh order puts it behind work already scheduled
            // for that same moment.
            next->due += next->interval;
            next->order = nextOrder_++;
        } else {
            // Cleared before the work runs, so its handle already reads as done inside it and the
            // next sweep drops the entry.
            state->pending = false;
        }
        work();
    }
    elapsed_ = target;
    dropFinished();
}

void ManualClock::setNow(const QDateTime& wallTime) {
    // Taking the elapsed time off makes now() return wallTime at once, while due times, which
    // count from elapsed_, stay as they are.
    wallStart_ = wallTime.addMSecs(-std::chrono::duration_cast<Milliseconds>(elapsed_).count());
}

int ManualClock::pendingCount() const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& entry) { return entry.waiting(); }));
}

std::optional<Milliseconds> ManualClock::nextDueIn() const {
    std::optional<std::chrono::nanoseconds> earliest;
    for (const Entry& entry : entries_) {
        if (entry.waiting() && (!earliest || entry.due < *earliest)) {
            earliest = entry.due;
        }
    }
    if (!earliest) {
        return std::nullopt;
    }
    return std::chrono::ceil<Milliseconds>(*earliest - elapsed_);
}

}  // namespace platform
