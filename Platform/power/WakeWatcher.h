#pragma once

#include "Platform/clock/Clock.h"

#include <QDBusConnection>
#include <QObject>

#include <chrono>
#include <functional>

namespace platform {

// Says when the computer has woken from sleep. It listens to logind's
// PrepareForSleep(false) on the bus it is given; without logind there, it
// watches the time the system spent suspended (the boot-time clock running
// ahead of the monotonic one), polled on the shared clock.
class WakeWatcher : public QObject {
    Q_OBJECT
public:
    // The time spent suspended since boot.
    using SuspendedTime = std::function<std::chrono::nanoseconds()>;

    static constexpr Milliseconds pollInterval{5000};
    // More suspended time than this since the last poll is a wake.
    static constexpr std::chrono::nanoseconds wakeJump = std::chrono::seconds(1);

    static QString logindService() { return QStringLiteral("org.freedesktop.login1"); }
    static QString logindPath() { return QStringLiteral("/org/freedesktop/login1"); }
    static QString logindInterface() { return QStringLiteral("org.freedesktop.login1.Manager"); }

    // logind on the system bus, or the system's clocks.
    explicit WakeWatcher(QObject* parent = nullptr);
    WakeWatcher(const QDBusConnection& bus, SuspendedTime suspended, QObject* parent = nullptr);

    // Whether the wakes come from logind.
    bool fromLogind() const { return fromLogind_; }

    // CLOCK_BOOTTIME minus CLOCK_MONOTONIC.
    static std::chrono::nanoseconds suspendedSinceBoot();

signals:
    void woke();

private slots:
    void prepareForSleep(bool sleeping);

private:
    void poll();

    SuspendedTime suspended_;
    std::chrono::nanoseconds lastSuspended_{0};
    bool fromLogind_ = false;
};

}  // namespace platform
