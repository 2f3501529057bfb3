#pragma once

#include <QDateTime>
#include <QPointer>

#include <chrono>
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

class QObject;

namespace platform {

using Milliseconds = std::chrono::milliseconds;
// Durations that need fractions of a second (quiet spans, retry delays).
using Seconds = std::chrono::duration<double>;

// A handle to delayed or repeating work. Copies share one piece of work;
// dropping the handle does not cancel it.
class ScheduledWork {
public:
    struct State {
        std::function<void()> cancelHook;
        bool pending = true;
    };

    ScheduledWork() = default;
    explicit ScheduledWork(std::shared_ptr<State> state) : state_(std::move(state)) {}

    void cancel();
    bool isPending() const { return state_ && state_->pending; }

private:
    std::shared_ptr<State> state_;
};

// Time and timed work for every rule that waits. Production code takes the
// shared clock; tests install a ManualClock and advance it, so no test sleeps.
// All work runs on the thread of its context object (the GUI thread).
class Clock {
public:
    virtual ~Clock() = default;

    // Wall-clock time in UTC.
    virtual QDateTime now() const = 0;
    // Monotonic time since an arbitrary start; never goes back.
    virtual std::chrono::nanoseconds uptime() const = 0;

    // Runs work once after delay, unless cancelled or the context is gone.
    virtual ScheduledWork after(Milliseconds delay, QObject* context, std::function<void()> work) = 0;
    // Runs work every interval until cancelled or the context is gone.
    virtual ScheduledWork every(Milliseconds interval, QObject* context, std::function<void()> work) = 0;

    // co_await clock.sleep(d): resumes the coroutine after d on this clock.
    // Destroying the suspended coroutine cancels the wake-up.
    class SleepAwaiter {
    public:
        SleepAwaiter(Clock& clock, Milliseconds delay) : clock_(&clock), delay_(delay) {}
        ~SleepAwaiter() { work_.cancel(); }
        // Coroutine libraries may move an awaiter into their own wrapper
        // before suspending; a moved-from awaiter owns no wake-up.
        SleepAwaiter(SleepAwaiter&& other) noexcept
            : clock_(other.clock_), delay_(other.delay_), work_(std::exchange(other.work_, {})) {}
        SleepAwaiter(const SleepAwaiter&) = delete;
        SleepAwaiter& operator=(const SleepAwaiter&) = delete;
        SleepAwaiter& operator=(SleepAwaiter&&) = delete;

        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle);
        void await_resume() const noexcept {}

    private:
        Clock* clock_;
        Milliseconds delay_;
        ScheduledWork work_;
    };
    SleepAwaiter sleep(Milliseconds delay) { return SleepAwaiter(*this, delay); }

    // The clock the product uses; a test may install its own (nullptr puts
    // the system clock back). The installed clock must outlive its use.
    static Clock& shared();
    static void setShared(Clock* clock);
};

// The real clock: wall time, a steady clock and QTimer.
class SystemClock final : public Clock {
public:
    QDateTime now() const override;
    std::chrono::nanoseconds uptime() const override;
    ScheduledWork after(Milliseconds delay, QObject* context, std::function<void()> work) override;
    ScheduledWork every(Milliseconds interval, QObject* context, std::function<void()> work) override;

private:
    ScheduledWork start(Milliseconds delay, bool repeating, QObject* context, std::function<void()> work);
};

}  // namespace platform
