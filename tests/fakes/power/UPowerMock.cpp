/*
 * Brings up a chain in a fixed order: a private bus, then the mock pointed at that bus, then a
 * connection of this program to it. Each step needs the one before, so the constructor stops at
 * the first that fails and keeps the reason in `failure_`. Batteries are then added by blocking
 * calls to the mock's control interface over that connection.
 */
#include "fakes/power/UPowerMock.h"

#include "support/EventLoop.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QUuid>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace fakes {

namespace {

const QString upowerService = u"org.freedesktop.UPower"_s;
const QString upowerPath = u"/org/freedesktop/UPower"_s;
const QString dbusmockInterface = u"org.freedesktop.DBus.Mock"_s;
// UPower's device kind of a mouse.
constexpr uint upowerMouse = 5;

}  // namespace

// Qt keeps connections by name for the whole program, so a fresh UUID gives each object a
// connection of its own.
UPowerMock::UPowerMock() : connectionName_(u"upower-mock-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    failure_ = bus_.start({"dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=3"});
    if (!failure_.empty()) {
        return;
    }
    const std::string address = bus_.readLine();
    if (address.empty()) {
        failure_ = "the mock's bus gave no address";
        return;
    }
    // The address variable makes `--system` mean the private bus rather than the computer's own.
    failure_ = mock_.start({"env", "DBUS_SYSTEM_BUS_ADDRESS=" + address, "/usr/bin/python3", "-m", "dbusmock",
                            "--system", "--template", "upower"});
    if (!failure_.empty()) {
        return;
    }
    QDBusConnection connection = QDBusConnection::connectToBus(QString::fromStdString(address), connectionName_);
    if (!connection.isConnected()) {
        failure_ = "the mock's bus took no connection";
        return;
    }
    // A started process has not necessarily taken its bus name yet, and calls to the name need an
    // owner, so it is polled for.
    if (!testsupport::runUntil(
            [&connection] { return connection.interface()->isServiceRegistered(upowerService).value(); })) {
        failure_ = "python-dbusmock's upower template did not come up (is python3-dbusmock installed?)";
    }
}

UPowerMock::~UPowerMock() {
    QDBusConnection::disconnectFromBus(connectionName_);
}

QString UPowerMock::add(const QString& method, const QString& name, double percent) {
    QDBusMessage call = QDBusMessage::createMethodCall(upowerService, upowerPath, dbusmockInterface, method);
    // D-Bus arguments are typed: the cast sends a 64-bit integer, where a plain 3600 would go out
    // as a 32-bit one.
    call << name << (name + u" model"_s) << percent << qint64(3600);
    const QDBusReply<QString> device = bus().call(call);
    return device.value();
}

void UPowerMock::addSystemBattery(const QString& name, double percent, bool charging) {
    add(charging ? u"AddChargingBattery"_s : u"AddDischargingBattery"_s, name, percent);
}

void UPowerMock::addMouseBattery(const QString& name, double percent) {
    const QString device = add(u"AddDischargingBattery"_s, name, percent);
    QDBusMessage call =
        QDBusMessage::createMethodCall(upowerService, upowerPath, dbusmockInterface, u"SetDeviceProperties"_s);
    // The device is first made like any discharging battery and then changed in place; the path
    // and the unsigned kind are wrapped to keep their D-Bus types.
    call << QVariant::fromValue(QDBusObjectPath(device))
         << QVariantMap{{u"Type"_s, QVariant::fromValue(upowerMouse)}, {u"PowerSupply"_s, false}};
    bus().call(call);
}

}  // namespace fakes
