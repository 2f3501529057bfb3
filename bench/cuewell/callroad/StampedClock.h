#pragma once

#include "Platform/clock/Clock.h"

#include <chrono>
#include <optional>

// The system clock, telling when timed work runs: the moment it was due and
// the moment it began. While the work of a timer runs, `running()` names
// that timer's moments, so a hook called from inside the work (the request
// being sent) can tell how late the timer that led to it fired.
class StampedClock final : public platform::Clock {
public:
    struct Fired {
        std::chrono::nanoseconds due;
        std::chrono::nanoseconds began;
    };

    StampedClock() { platform::Clock::setShared(this); }
    ~StampedClock() override { platform::Clock::setShared(nullptr); }
    StampedClock(const StampedClock&) = delete;
    StampedClock& operator=(const StampedClock&) = delete;

    QDateTime now() const override { return system_.now(); }
    std::chrono::nanoseconds uptime() const override { return system_.uptime(); }
    platform::ScheduledWork after(platform::Milliseconds delay, QObject* context, std::function<void()> work) override;
    platform::ScheduledWork every(platform::Milliseconds interval, QObject* context,
                                  std::function<void()> work) override;

    const std::optional<Fired>& running() const { return running_; }

private:
    std::function<void()> stamped(platform::Milliseconds delay, std::function<void()> work, bool repeating);

    platform::SystemClock system_;
    std::optional<Fired> running_;
};
