/*
 * Builds the list of batteries from UPower over D-Bus, or from the kernel's folder when the bus is
 * down or the device list can't be had. UPower is asked for its devices first and then for the
 * properties of each, one after the other; a device that gives no answer is left out and doesn't
 * bring the folder in. Either way an unreadable figure is left absent and the battery still
 * counts.
 */
#include "Platform/power/PowerSources.h"

#include <QCoro/QCoroDBus>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingReply>
#include <QDir>
#include <QFile>
#include <QVariantMap>

#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

// How long one question to UPower may take before the folder is read.
constexpr int callTimeoutMs = 5000;
// UPower's device kinds and states that matter here.
constexpr uint upowerBattery = 2;
constexpr uint upowerCharging = 1;

const PowerSources* installed = nullptr;

// A figure of UPower in watt-hours, as whole milliwatt-hours.
std::optional<qint64> milliwattHours(const QVariantMap& properties, const QString& name) {
    const QVariant value = properties.value(name);
    // A missing property is an invalid QVariant and fails the type test too. NaN and infinity have
    // no whole number to round to. A figure of 47.52 Wh becomes 47520 mWh.
    if (value.metaType().id() != QMetaType::Double || !std::isfinite(value.toDouble())) {
        return std::nullopt;
    }
    return qint64(std::llround(value.toDouble() * 1000));
}

std::optional<PowerSource> upowerSource(const QVariantMap& properties) {
    const QVariant type = properties.value(u"Type"_s);
    const QVariant supply = properties.value(u"PowerSupply"_s);
    if (type.metaType().id() != QMetaType::UInt || type.toUInt() != upowerBattery ||
        supply.metaType().id() != QMetaType::Bool || !supply.toBool()) {
        return std::nullopt;
    }
    PowerSource source{milliwattHours(properties, u"Energy"_s), milliwattHours(properties, u"EnergyFull"_s), {}};
    const QVariant state = properties.value(u"State"_s);
    // Without a State the charging flag stays absent, which is not the same as false; every state
    // other than charging gives false.
    if (state.metaType().id() == QMetaType::UInt) {
        source.charging = state.toUInt() == upowerCharging;
    }
    return source;
}

// The first line of a file of the folder, without its line break; absent
// when there is no such file.
std::optional<QString> attribute(const QDir& supply, const QString& name) {
    QFile file(supply.filePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return QString::fromUtf8(file.readLine()).trimmed();
}

std::optional<qint64> figure(const QDir& supply, const QString& name) {
    const std::optional<QString> text = attribute(supply, name);
    bool ok = false;
    // ok stays false when the file is missing, and toLongLong sets it to false for empty or
    // non-numeric text, so neither passes for a real zero.
    const qint64 value = text ? text->toLongLong(&ok) : 0;
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

std::optional<PowerSource> folderSource(const QDir& supply) {
    // An absent optional equals no text: a folder without "type" is dropped, while one without
    // "scope" is kept.
    if (attribute(supply, u"type"_s) != u"Battery"_s || attribute(supply, u"scope"_s) == u"Device"_s) {
        return std::nullopt;
    }
    // Batteries report energy (µWh) or charge (µAh); both figures of a pair
    // come in the same unit.
    const bool energy = QFile::exists(supply.filePath(u"energy_now"_s));
    // One test picks the prefix for both figures, so energy_now is never paired with charge_full.
    const QString prefix = energy ? u"energy_"_s : u"charge_"_s;
    PowerSource source{figure(supply, prefix + u"now"_s), figure(supply, prefix + u"full"_s), {}};
    if (const std::optional<QString> status = attribute(supply, u"status"_s)) {
        source.charging = *status == u"Charging"_s;
    }
    return source;
}

// The parameters are taken by value because they then live in the coroutine's frame: references
// could dangle after a co_await, once the caller has gone.
QCoro::Task<QList<PowerSource>> readFrom(QDBusConnection bus, QString folder) {
    if (!bus.isConnected()) {
        co_return PowerSources::readFolder(folder);
    }
    const QDBusMessage enumerate =
        QDBusMessage::createMethodCall(PowerSources::upowerService(), PowerSources::upowerPath(),
                                       PowerSources::upowerInterface(), u"EnumerateDevices"_s);
    QDBusPendingReply<QList<QDBusObjectPath>> devices = co_await bus.asyncCall(enumerate, callTimeoutMs);
    if (devices.isError()) {
        co_return PowerSources::readFolder(folder);
    }
    QList<PowerSource> sources;
    for (const QDBusObjectPath& device : devices.value()) {
        QDBusMessage ask = QDBusMessage::createMethodCall(PowerSources::upowerService(), device.path(),
                                                          u"org.freedesktop.DBus.Properties"_s, u"GetAll"_s);
        ask << PowerSources::deviceInterface();
        QDBusPendingReply<QVariantMap> properties = co_await bus.asyncCall(ask, callTimeoutMs);
        // The device may have gone since it was listed. Each question has its own time limit, so
        // three silent devices can take 15 seconds in all.
        if (properties.isError()) {
            continue;
        }
        if (std::optional<PowerSource> source = upowerSource(properties.value())) {
            sources.append(*source);
        }
    }
    co_return sources;
}

}  // namespace

PowerSources::PowerSources(QDBusConnection bus, QString folder) : bus_(std::move(bus)), folder_(std::move(folder)) {}

// Not a coroutine itself: one would still use this object after a suspension, while readFrom()
// holds copies.
QCoro::Task<QList<PowerSource>> PowerSources::read() const {
    return readFrom(bus_, folder_);
}

QList<PowerSource> PowerSources::readFolder(const QString& folder) {
    QList<PowerSource> sources;
    const QDir root(folder);
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (std::optional<PowerSource> source = folderSource(QDir(root.filePath(name)))) {
            sources.append(*source);
        }
    }
    return sources;
}

const PowerSources& PowerSources::shared() {
    if (installed != nullptr) {
        return *installed;
    }
    // Built on the first call that finds nothing installed, so a program that installs its own
    // sources beforehand doesn't open the system bus here.
    static const PowerSources system(QDBusConnection::systemBus(), kernelFolder());
    return system;
}

void PowerSources::setShared(const PowerSources* sources) {
    installed = sources;
}

}  // namespace platform
