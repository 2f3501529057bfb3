// Wakes from sleep: logind's PrepareForSleep(false) on a bus, or, without
// logind, the time spent suspended jumping between two polls.

#include "Platform/power/WakeWatcher.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

TEST(WakeWatcher, WithoutLogindATimeJumpInSuspendIsAWake) {
    testsupport::FakeClock clock;
    // Sleep from before the watcher was made: the first poll must take these 3 s as its starting
    // point and report no wake.
    std::chrono::nanoseconds suspended = 3s;
    platform::WakeWatcher watcher(QDBusConnection(QStringLiteral("no bus")), [&suspended] { return suspended; });
    EXPECT_FALSE(watcher.fromLogind());
    QSignalSpy woke(&watcher, &platform::WakeWatcher::woke);
    clock.advance(platform::WakeWatcher::pollInterval);
    EXPECT_EQ(woke.count(), 0);
    // Less than the jump between two polls: the clocks' drift, not a sleep.
    suspended += 500ms;
    clock.advance(platform::WakeWatcher::pollInterval);
    EXPECT_EQ(woke.count(), 0);
    // The total goes from 3.5 s to 40 min 3.5 s, so this poll sees a jump of 40 min against the
    // one before.
    suspended += 40min;
    clock.advance(platform::WakeWatcher::pollInterval);
    EXPECT_EQ(woke.count(), 1);
    // The total stands still, so the same sleep must not be reported twice.
    clock.advance(platform::WakeWatcher::pollInterval);
    EXPECT_EQ(woke.count(), 1);
}

TEST(WakeWatcher, ListensToLogindWhenItIsOnTheBus) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    ASSERT_TRUE(bus.isConnected()) << "the test's own session bus is needed";
    // The name must be taken first, as fromLogind() is asked right after construction, with no
    // event handled in between.
    ASSERT_TRUE(bus.registerService(platform::WakeWatcher::logindService()));
    // The suspended time stays at 0, so a poll has no jump to report and the wake counted can only
    // come from the signal.
    platform::WakeWatcher watcher(bus, [] { return 0ns; });
    EXPECT_TRUE(watcher.fromLogind());
    QSignalSpy woke(&watcher, &platform::WakeWatcher::woke);
    const auto send = [&bus](bool sleeping) {
        QDBusMessage signal = QDBusMessage::createSignal(platform::WakeWatcher::logindPath(),
                                                         platform::WakeWatcher::logindInterface(), "PrepareForSleep");
        signal << sleeping;
        bus.send(signal);
    };
    send(true);
    send(false);
    EXPECT_TRUE(testsupport::runUntil([&woke] { return woke.count() >= 1; }));
    // The going-to-sleep signal is no wake.
    testsupport::drainEvents();
    EXPECT_EQ(woke.count(), 1);
    // sessionBus() is shared by the whole program: a name left registered would still be there for
    // later tests.
    bus.unregisterService(platform::WakeWatcher::logindService());
}

}  // namespace
