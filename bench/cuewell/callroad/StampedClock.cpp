#include "StampedClock.h"

#include <memory>
#include <utility>

platform::ScheduledWork StampedClock::after(platform::Milliseconds delay, QObject* context,
                                            std::function<void()> work) {
    return system_.after(delay, context, stamped(delay, std::move(work), false));
}

platform::ScheduledWork StampedClock::every(platform::Milliseconds interval, QObject* context,
                                            std::function<void()> work) {
    return system_.every(interval, context, stamped(interval, std::move(work), true));
}

std::function<void()> StampedClock::stamped(platform::Milliseconds delay, std::function<void()> work, bool repeating) {
    auto due = std::make_shared<std::chrono::nanoseconds>(uptime() + delay);
    return [this, delay, due, repeating, work = std::move(work)] {
        const Fired fired{*due, uptime()};
        // As Qt does: a repeating timer is next due one interval after it
        // was last due, or one interval from now when it fell behind that.
        if (repeating) {
            *due += delay;
            if (*due < fired.began) {
                *due = fired.began + delay;
            }
        }
        // Work may run a nested event loop; the outer timer's moments come
        // back after it.
        const std::optional<Fired> outer = std::exchange(running_, fired);
        work();
        running_ = outer;
    };
}
