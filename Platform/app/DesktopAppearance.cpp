#include "Platform/app/DesktopAppearance.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

#include <optional>

namespace platform {

namespace {

const char* const portalService = "org.freedesktop.portal.Desktop";
const char* const portalPath = "/org/freedesktop/portal/desktop";
const char* const settingsInterface = "org.freedesktop.portal.Settings";
const char* const appearanceGroup = "org.freedesktop.appearance";
const char* const interfaceGroup = "org.gnome.desktop.interface";

// The portal wraps values in one or two variants depending on its version.
QVariant unwrap(QVariant value) {
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>()) {
        value = value.value<QDBusVariant>().variant();
    }
    return value;
}

std::optional<bool> flagFromEnvironment(const char* name) {
    if (!qEnvironmentVariableIsSet(name)) {
        return std::nullopt;
    }
    return qEnvironmentVariable(name) == QLatin1String("1");
}

}  // namespace

DesktopAppearance& DesktopAppearance::shared() {
    static DesktopAppearance* appearance = new DesktopAppearance;
    return *appearance;
}

DesktopAppearance::DesktopAppearance() {
    const QString scheme = qEnvironmentVariable("TAVRO_COLOR_SCHEME");
    if (scheme == QLatin1String("dark") || scheme == QLatin1String("light")) {
        colorScheme_ = scheme == QLatin1String("dark") ? ColorScheme::dark : ColorScheme::light;
        schemeOverridden_ = true;
    }
    if (const auto reduce = flagFromEnvironment("TAVRO_REDUCE_MOTION")) {
        reduceMotion_ = *reduce;
        motionOverridden_ = true;
    }
    if (const auto reduce = flagFromEnvironment("TAVRO_REDUCE_TRANSPARENCY")) {
        reduceTransparency_ = *reduce;
        transparencyOverridden_ = true;
    }
    if (!(schemeOverridden_ && motionOverridden_)) {
        readPortal();
    }
}

void DesktopAppearance::readPortal() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return;
    }
    bus.connect(QString::fromLatin1(portalService), QString::fromLatin1(portalPath),
                QString::fromLatin1(settingsInterface), QStringLiteral("SettingChanged"), this,
                SLOT(settingChanged(QString, QString, QDBusVariant)));
    const std::pair<const char*, const char*> wanted[] = {{appearanceGroup, "color-scheme"},
                                                          {interfaceGroup, "enable-animations"}};
    for (const auto& [group, key] : wanted) {
        QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(portalService),
                                                           QString::fromLatin1(portalPath),
                                                           QString::fromLatin1(settingsInterface), QStringLiteral("Read"));
        call << QString::fromLatin1(group) << QString::fromLatin1(key);
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this, group = QString::fromLatin1(group), key = QString::fromLatin1(key)](QDBusPendingCallWatcher* done) {
                    const QDBusPendingReply<QVariant> reply = *done;
                    // Without a portal (or without the setting) the defaults stay.
                    if (!reply.isError()) {
                        apply(group, key, unwrap(reply.value()));
                    }
                    done->deleteLater();
                });
    }
}

void DesktopAppearance::settingChanged(const QString& group, const QString& key, const QDBusVariant& value) {
    apply(group, key, unwrap(value.variant()));
}

void DesktopAppearance::apply(const QString& group, const QString& key, const QVariant& value) {
    bool changedNow = false;
    if (group == QLatin1String(appearanceGroup) && key == QLatin1String("color-scheme") && !schemeOverridden_) {
        const uint code = value.toUInt();
        const ColorScheme scheme = code == 1 ? ColorScheme::dark : code == 2 ? ColorScheme::light : ColorScheme::noPreference;
        changedNow = scheme != colorScheme_;
        colorScheme_ = scheme;
    } else if (group == QLatin1String(interfaceGroup) && key == QLatin1String("enable-animations") && !motionOverridden_) {
        const bool reduce = !value.toBool();
        changedNow = reduce != reduceMotion_;
        reduceMotion_ = reduce;
    }
    if (changedNow) {
        emit changed();
    }
}

}  // namespace platform
