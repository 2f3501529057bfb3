#include "Platform/clock/Clock.h"

#include <QTimer>

namespace platform {
namespace {

Clock* installedClock = nullptr;

SystemClock& systemClock() {
    static SystemClock clock;
    return clock;
}

}  // namespace

void ScheduledWork::cancel() {
    if (!state_ || !state_->pending) {
        return;
    }
    state_->pending = false;
    if (auto hook = std::move(state_->cancelHook)) {
        state_->cancelHook = nullptr;
        hook();
    }
}

void Clock::SleepAwaiter::await_suspend(std::coroutine_handle<> handle) {
    work_ = clock_->after(delay_, nullptr, [handle] { handle.resume(); });
}

Clock& Clock::shared() {
    return installedClock ? *installedClock : systemClock();
}

void Clock::setShared(Clock* clock) {
    installedClock = clock;
}

QDateTime SystemClock::now() const {
    return QDateTime::currentDateTimeUtc();
}

std::chrono::nanoseconds SystemClock::uptime() const {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

ScheduledWork SystemClock::after(Milliseconds delay, QObject* context, std::function<void()> work) {
    return start(delay, false, context, std::move(work));
}

ScheduledWork SystemClock::every(Milliseconds interval, QObject* context, std::function<void()> work) {
    return start(interval, true, context, std::move(work));
}

ScheduledWork SystemClock::start(Milliseconds delay, bool repeating, QObject* context, std::function<void()> work) {
    auto state = std::make_shared<ScheduledWork::State>();
    // A timer owned by the context dies with it, so work never runs for a
    // destroyed object.
    auto* timer = new QTimer(context);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setSingleShot(!repeating);
    timer->setInterval(std::max(delay, Milliseconds(0)));
    QPointer<QTimer> guard(timer);
    state->cancelHook = [guard] {
        if (guard) {
            guard->stop();
            guard->deleteLater();
        }
    };
    // The timer's connection keeps the state alive, so fire-and-forget work
    // runs even when the caller drops its handle.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, repeating, state, work = std::move(work)] {
        if (!state->pending) {
            return;
        }
        if (!repeating) {
            state->pending = false;
            state->cancelHook = nullptr;
            timer->deleteLater();
        }
        work();
    });
    // Work whose context died with its timer is no longer pending.
    QObject::connect(timer, &QObject::destroyed, [state] { state->pending = false; });
    timer->start();
    return ScheduledWork(std::move(state));
}

}  // namespace platform
