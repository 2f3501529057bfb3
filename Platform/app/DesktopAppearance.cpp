/*
 * Keeps the colour scheme and the motion preference in step with the desktop. The constructor
 * fills each setting from its override or a default; if scheme or motion is left open, it
 * subscribes to the portal's change signal and asks for the current values without waiting.
 * Replies and later signals both pass through unwrap() and apply(), which leaves overridden
 * settings alone and emits changed() when a value differs. Until a reply comes the getters return
 * the defaults, so a view has to listen to changed() as well. Transparency comes from the
 * environment alone.
 */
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
    // Each turn takes off one layer, so a plain value passes through untouched and a doubly
    // wrapped 1 comes out as 1.
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>()) {
        value = value.value<QDBusVariant>().variant();
    }
    return value;
}

std::optional<bool> flagFrom(const QProcessEnvironment& environment, const char* name) {
    // Missing and off are different answers: without the variable nothing is fixed, while "0", or
    // any other text than "1", fixes the setting at false.
    if (!environment.contains(QString::fromLatin1(name))) {
        return std::nullopt;
    }
    return environment.value(QString::fromLatin1(name)) == QLatin1String("1");
}

}  // namespace

DesktopAppearance::Overrides DesktopAppearance::Overrides::from(const QProcessEnvironment& environment) {
    Overrides overrides;
    const QString scheme = environment.value(QStringLiteral("TAVRO_COLOR_SCHEME"));
    // The match is exact, so "Dark" or an unset variable leaves the override empty and the
    // portal's answer counts.
    if (scheme == QLatin1String("dark")) {
        overrides.colorScheme = ColorScheme::dark;
    } else if (scheme == QLatin1String("light")) {
        overrides.colorScheme = ColorScheme::light;
    }
    overrides.reduceMotion = flagFrom(environment, "TAVRO_REDUCE_MOTION");
    overrides.reduceTransparency = flagFrom(environment, "TAVRO_REDUCE_TRANSPARENCY");
    return overrides;
}

DesktopAppearance& DesktopAppearance::shared() {
    // Created once and never deleted, so its destructor does not run among the static destructors
    // at exit.
    static DesktopAppearance* appearance =
        new DesktopAppearance(Overrides::from(QProcessEnvironment::systemEnvironment()), QDBusConnection::sessionBus());
    return *appearance;
}

DesktopAppearance::DesktopAppearance(const Overrides& overrides, const QDBusConnection& bus)
    : colorScheme_(overrides.colorScheme.value_or(ColorScheme::noPreference)),
      reduceMotion_(overrides.reduceMotion.value_or(false)),
      reduceTransparency_(overrides.reduceTransparency.value_or(false)),
      schemeOverridden_(overrides.colorScheme.has_value()),
      motionOverridden_(overrides.reduceMotion.has_value()),
      transparencyOverridden_(overrides.reduceTransparency.has_value()),
      bus_(bus) {
    // Transparency plays no part in this test because apply() handles no key for it. With the
    // other two fixed, the portal is not contacted at all.
    if (!(schemeOverridden_ && motionOverridden_)) {
        readPortal();
    }
}

void DesktopAppearance::readPortal() {
    QDBusConnection& bus = bus_;
    if (!bus.isConnected()) {
        return;
    }
    // Subscribing before the reads means that a change made while they are under way is still
    // heard. The slot is looked up by its text at run time, so renaming settingChanged() without
    // this string would still compile.
    bus.connect(QString::fromLatin1(portalService), QString::fromLatin1(portalPath),
                QString::fromLatin1(settingsInterface), QStringLiteral("SettingChanged"), this,
                SLOT(settingChanged(QDBusMessage)));
    const std::pair<const char*, const char*> wanted[] = {{appearanceGroup, "color-scheme"},
                                                          {interfaceGroup, "enable-animations"}};
    for (const auto& [group, key] : wanted) {
        QDBusMessage call =
            QDBusMessage::createMethodCall(QString::fromLatin1(portalService), QString::fromLatin1(portalPath),
                                           QString::fromLatin1(settingsInterface), QStringLiteral("Read"));
        call << QString::fromLatin1(group) << QString::fromLatin1(key);
        // The call does not block the GUI thread. The watcher is a child of this object, so a
        // reader destroyed before the reply takes it along.
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
        // The handler runs after the loop has ended, so it keeps its own copies of the group and
        // key.
        connect(
            watcher, &QDBusPendingCallWatcher::finished, this,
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

void DesktopAppearance::settingChanged(const QDBusMessage& message) {
    const QVariantList arguments = message.arguments();
    // The indexes below need all three arguments; a message of another size is dropped.
    if (arguments.size() == 3) {
        apply(arguments[0].toString(), arguments[1].toString(), unwrap(arguments[2]));
    }
}

void DesktopAppearance::apply(const QString& group, const QString& key, const QVariant& value) {
    bool changedNow = false;
    if (group == QLatin1String(appearanceGroup) && key == QLatin1String("color-scheme") && !schemeOverridden_) {
        // 1 means dark and 2 light; 0, an unknown number or a value that does not convert, which
        // toUInt() turns into 0, means no preference.
        const uint code = value.toUInt();
        const ColorScheme scheme = code == 1   ? ColorScheme::dark
                                   : code == 2 ? ColorScheme::light
                                               : ColorScheme::noPreference;
        changedNow = scheme != colorScheme_;
        colorScheme_ = scheme;
    } else if (group == QLatin1String(interfaceGroup) && key == QLatin1String("enable-animations") &&
               !motionOverridden_) {
        // The desktop's key says whether animations are on, so its sense is turned round: false
        // there makes reduceMotion true.
        const bool reduce = !value.toBool();
        changedNow = reduce != reduceMotion_;
        reduceMotion_ = reduce;
    }
    // The new value is already stored, so handlers read it through the getters; a repeat of the
    // present value stays silent.
    if (changedNow) {
        emit changed();
    }
}

}  // namespace platform
