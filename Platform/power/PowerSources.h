#pragma once

#include <QCoro/QCoroTask>
#include <QDBusConnection>
#include <QList>
#include <QString>

#include <optional>

namespace platform {

// One source of power as the system reports it: how much it holds now and
// when full, in a unit of its own (mWh from UPower; µWh or µAh from the
// kernel), and whether it is charging. A figure the system leaves out is
// absent.
struct PowerSource {
    std::optional<qint64> current;
    std::optional<qint64> max;
    std::optional<bool> charging;

    bool operator==(const PowerSource&) const = default;
};

// The batteries that power this computer, in a fixed order. They come from
// UPower on the bus (its batteries that supply the system, so a mouse's,
// a keyboard's or a UPS's never count), asked without blocking, so a
// missing or slow daemon never holds up the thread that asks. Without
// UPower on the bus they are read from the kernel's power-supply folder
// (its batteries whose scope is not a device).
class PowerSources {
public:
    static QString upowerService() { return QStringLiteral("org.freedesktop.UPower"); }
    static QString upowerPath() { return QStringLiteral("/org/freedesktop/UPower"); }
    static QString upowerInterface() { return QStringLiteral("org.freedesktop.UPower"); }
    static QString deviceInterface() { return QStringLiteral("org.freedesktop.UPower.Device"); }
    static QString kernelFolder() { return QStringLiteral("/sys/class/power_supply"); }

    // UPower on `bus`, else the power-supply folder `folder`.
    PowerSources(QDBusConnection bus, QString folder);

    // Reads the sources once. It copies what it needs, so this object may
    // go before the answer comes.
    QCoro::Task<QList<PowerSource>> read() const;

    // The batteries of a power-supply folder, in the order of their names.
    static QList<PowerSource> readFolder(const QString& folder);

    // The sources the product reads: those installed, else UPower on the
    // system bus and the kernel's folder. An installed one must outlive
    // its use; nullptr puts the system's back.
    static const PowerSources& shared();
    static void setShared(const PowerSources* sources);

private:
    QDBusConnection bus_;
    QString folder_;
};

}  // namespace platform
