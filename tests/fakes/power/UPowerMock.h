#pragma once

#include "support/ServerProcess.h"

#include <QDBusConnection>
#include <QString>

#include <string>

namespace fakes {

// UPower as python-dbusmock's "upower" template serves it, on a bus of its
// own that stands for the system bus: the daemon's real protocol with the
// batteries a test adds. The bus and the mock stop with the object.
class UPowerMock {
public:
    UPowerMock();
    ~UPowerMock();
    UPowerMock(const UPowerMock&) = delete;
    UPowerMock& operator=(const UPowerMock&) = delete;

    // Empty when the mock is up on its bus, else why not.
    const std::string& failure() const { return failure_; }
    // A connection of this program to the mock's bus.
    QDBusConnection bus() const { return QDBusConnection(connectionName_); }

    // A battery that powers the computer, `percent` full of 100 Wh.
    void addSystemBattery(const QString& name, double percent, bool charging);
    // The battery of a wireless mouse, which powers nothing but the mouse.
    void addMouseBattery(const QString& name, double percent);

private:
    QString add(const QString& method, const QString& name, double percent);

    testsupport::ServerProcess bus_;
    testsupport::ServerProcess mock_;
    QString connectionName_;
    std::string failure_;
};

}  // namespace fakes
