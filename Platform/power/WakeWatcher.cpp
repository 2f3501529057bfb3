/*
 * Turns either logind's signal or a jump in suspended time into woke(). The source is chosen once,
 * in the constructor: polling starts only when the signal couldn't be connected.
 */
#include "Platform/power/WakeWatcher.h"

#include <QDBusConnectionInterface>

#include <time.h>

namespace platform {

namespace {

std::chrono::nanoseconds reading(clockid_t clock) {
    timespec now{};
    ::clock_gettime(clock, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

}  // namespace

std::chrono::nanoseconds WakeWatcher::suspendedSinceBoot() {
    // Only the boot-time clock runs on during sleep: 5000 s less 4400 s means 600 s suspended.
    return reading(CLOCK_BOOTTIME) - reading(CLOCK_MONOTONIC);
}

WakeWatcher::WakeWatcher(QObject* parent)
    : WakeWatcher(QDBusConnection::systemBus(), &WakeWatcher::suspendedSinceBoot, parent) {}

WakeWatcher::WakeWatcher(const QDBusConnection& bus, SuspendedTime suspended, QObject* parent)
    : QObject(parent), suspended_(std::move(suspended)) {
    QDBusConnection connection = bus;
    const bool logind = connection.isConnected() && connection.interface() != nullptr &&
                        connection.interface()->isServiceRegistered(logindService()).value();
    if (logind) {
        fromLogind_ = connection.connect(logindService(), logindPath(), logindInterface(),
                                         QStringLiteral("PrepareForSleep"), this, SLOT(prepareForSleep(bool)));
    }
    if (fromLogind_) {
        return;
    }
    // Without this start value, sleep from before the watcher existed would count as a wake at the
    // first poll.
    lastSuspended_ = suspended_();
    Clock::shared().every(pollInterval, this, [this] { poll(); });
}

void WakeWatcher::prepareForSleep(bool sleeping) {
    if (!sleeping) {
        emit woke();
    }
}

void WakeWatcher::poll() {
    const std::chrono::nanoseconds now = suspended_();
    const bool jumped = now - lastSuspended_ > wakeJump;
    // Stored on every poll, so one sleep is reported once and small differences don't add up to a
    // wake.
    lastSuspended_ = now;
    if (jumped) {
        emit woke();
    }
}

}  // namespace platform
