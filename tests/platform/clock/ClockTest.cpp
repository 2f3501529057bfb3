/*
 * Checks one-shot, repeating and coroutine work on a fake clock, then a few of the same promises
 * on the system clock. Fake time moves only through advance, which runs what falls due on the way,
 * so those tests never wait. While a FakeClock lives, work given to Clock::shared() lands on it,
 * so it is made before anything is scheduled. The system clock needs a turning event loop to fire.
 */
#include "Platform/clock/Clock.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QObject>

#include <gtest/gtest.h>

#include <coroutine>
#include <memory>
#include <vector>

using namespace std::chrono_literals;
using platform::Clock;
using platform::ScheduledWork;

namespace {

// The smallest coroutine type that runs eagerly and is owned by its caller,
// enough to show Clock::sleep resuming and being cancelled.
struct Eager {
    struct promise_type {
        Eager get_return_object() { return Eager{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        // Staying suspended at the end keeps the frame alive until ~Eager destroys it; a frame
        // that freed itself here would be destroyed twice.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    explicit Eager(std::coroutine_handle<promise_type> h) : handle(h) {}
    Eager(Eager&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Eager() {
        if (handle) {
            handle.destroy();
        }
    }
    std::coroutine_handle<promise_type> handle;
};

// Runs up to the co_await during the call, so the delay counts from there. The frame keeps
// references to the clock and marks, which must outlive it.
Eager sleepThenMark(Clock& clock, std::chrono::milliseconds delay, std::vector<int>& marks, int mark) {
    co_await clock.sleep(delay);
    marks.push_back(mark);
}

}  // namespace

TEST(FakeClock, RunsDelayedWorkOnlyWhenTimeReachesIt) {
    testsupport::FakeClock clock;
    std::vector<int> order;
    QObject context;
    Clock::shared().after(800ms, &context, [&] { order.push_back(800); });
    Clock::shared().after(350ms, &context, [&] { order.push_back(350); });
    // Shares its due time with the work above, to show that equal times run in the order they were
    // scheduled.
    Clock::shared().after(350ms, &context, [&] { order.push_back(351); });

    EXPECT_EQ(clock.nextDueIn(), 350ms);
    clock.advance(349ms);
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(clock.nextDueIn(), 1ms);
    clock.advance(1ms);
    EXPECT_EQ(order, (std::vector<int>{350, 351}));
    clock.advance(10s);
    EXPECT_EQ(order, (std::vector<int>{350, 351, 800}));
    EXPECT_EQ(clock.pendingCount(), 0);
    EXPECT_EQ(clock.nextDueIn(), std::nullopt);
}

TEST(FakeClock, NowAndUptimeStandAtTheDueTimeWhileWorkRuns) {
    testsupport::FakeClock clock;
    const QDateTime start = clock.now();
    std::chrono::nanoseconds seenUptime{};
    QDateTime seenNow;
    // The work must see 1500 ms, its own due time, and not the 4 s that the single advance ends
    // at.
    clock.after(1500ms, nullptr, [&] {
        seenUptime = clock.uptime();
        seenNow = clock.now();
    });
    clock.advance(4s);
    EXPECT_EQ(seenUptime, 1500ms);
    EXPECT_EQ(start.msecsTo(seenNow), 1500);
    EXPECT_EQ(clock.uptime(), 4s);
}

TEST(FakeClock, RepeatsUntilCancelledAndWorkMayScheduleWork) {
    testsupport::FakeClock clock;
    int ticks = 0;
    std::vector<std::chrono::nanoseconds> nested;
    ScheduledWork repeating = clock.every(100ms, nullptr, [&] {
        ++ticks;
        clock.after(50ms, nullptr, [&] { nested.push_back(clock.uptime()); });
    });
    // Ticks fall at 100, 200 and 300 ms, and each schedules work 50 ms later. The last of it is
    // due at 350 ms, exactly where this advance ends, and still runs within it.
    clock.advance(350ms);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(nested, (std::vector<std::chrono::nanoseconds>{150ms, 250ms, 350ms}));
    EXPECT_TRUE(repeating.isPending());
    repeating.cancel();
    EXPECT_FALSE(repeating.isPending());
    clock.advance(1s);
    EXPECT_EQ(ticks, 3);
}

TEST(FakeClock, CancelledWorkAndWorkOfADestroyedContextNeverRun) {
    testsupport::FakeClock clock;
    bool cancelledRan = false;
    bool orphanRan = false;
    ScheduledWork cancelled = clock.after(10ms, nullptr, [&] { cancelledRan = true; });
    auto context = std::make_unique<QObject>();
    clock.after(10ms, context.get(), [&] { orphanRan = true; });
    cancelled.cancel();
    context.reset();
    clock.advance(1s);
    EXPECT_FALSE(cancelledRan);
    EXPECT_FALSE(orphanRan);
}

TEST(FakeClock, SleepResumesACoroutineAndDestroyingItCancelsTheWakeUp) {
    testsupport::FakeClock clock;
    std::vector<int> marks;
    // The second coroutine is destroyed at the end of its block while still asleep. Its wake-up at
    // 2 s has to go with it, or the advance to 3999 ms would resume a freed frame.
    Eager finishing = sleepThenMark(clock, 4s, marks, 1);
    { Eager abandoned = sleepThenMark(clock, 2s, marks, 2); }
    clock.advance(3999ms);
    EXPECT_TRUE(marks.empty());
    clock.advance(1ms);
    EXPECT_EQ(marks, std::vector<int>{1});
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST(SystemClock, FiresARealTimerAndForgetsCancelledWork) {
    platform::SystemClock clock;
    bool fired = false;
    bool cancelledFired = false;
    // Due before the 5 ms work that ends the wait, so a timer that survived its cancellation would
    // have had its chance to fire.
    ScheduledWork cancelled = clock.after(1ms, nullptr, [&] { cancelledFired = true; });
    cancelled.cancel();
    ScheduledWork work = clock.after(5ms, nullptr, [&] { fired = true; });
    ASSERT_TRUE(testsupport::runUntil([&] { return fired; }));
    EXPECT_FALSE(work.isPending());
    EXPECT_FALSE(cancelledFired);

    const auto before = clock.uptime();
    EXPECT_GE(clock.uptime(), before);
    EXPECT_EQ(clock.now().timeSpec(), Qt::UTC);
}

TEST(SystemClock, WorkDiesWithItsContext) {
    platform::SystemClock clock;
    auto context = std::make_unique<QObject>();
    // Repeating work stays pending by itself, so only the end of its context can explain the
    // change below.
    ScheduledWork work = clock.every(1ms, context.get(), [] {});
    EXPECT_TRUE(work.isPending());
    context.reset();
    EXPECT_FALSE(work.isPending());
}
