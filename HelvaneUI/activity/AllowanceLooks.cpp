/*
 * Carries values between QML and AllowanceCardLook. card() unwraps what the script passes,
 * converts it into an AIAllowance and a limit, has AllowanceCardLook::of work out the look at the
 * shared clock's time, and flattens the result into maps. Nothing is remembered between calls, so
 * relative times move on only when card() is called again.
 */
#include "HelvaneUI/activity/AllowanceLooks.h"

#include "HelvaneUI/activity/AllowanceCardLook.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "Platform/clock/Clock.h"

#include <QJSValue>
#include <QVariantList>

namespace {

// What QML hands over: script objects, arrays and dates as plain values.
QVariant plain(const QVariant& value) {
    // The validity and null checks further down look at the variant itself, and one that wraps an
    // undefined script value would still count as valid.
    if (value.metaType() == QMetaType::fromType<QJSValue>()) {
        return value.value<QJSValue>().toVariant();
    }
    return value;
}

// Missing, null and unreadable dates all come out as absent.
std::optional<QDateTime> dateOf(const QVariant& value) {
    if (!value.isValid() || value.isNull()) {
        return std::nullopt;
    }
    const QDateTime date = value.toDateTime();
    return date.isValid() ? std::optional(date) : std::nullopt;
}

// Only an undefined or null report gives no allowance. Inside a report, a missing windows list
// becomes an empty one and a missing usedPercent becomes 0.
std::optional<AIAllowance> allowanceOf(const QVariant& given) {
    const QVariant value = plain(given);
    if (!value.isValid() || value.isNull()) {
        return std::nullopt;
    }
    const QVariantMap map = value.toMap();
    AIAllowance allowance;
    const QVariant plan = map.value(QStringLiteral("plan"));
    // A null plan has to stay absent: as an empty string it would count as present, and the card
    // would write a plan line for it.
    if (plan.isValid() && !plan.isNull()) {
        allowance.plan = plan.toString();
    }
    for (const QVariant& entry : map.value(QStringLiteral("windows")).toList()) {
        const QVariantMap window = entry.toMap();
        // The braces fill the window by position, so name, share and reset time must keep this
        // order.
        allowance.windows.append({window.value(QStringLiteral("name")).toString(),
                                  window.value(QStringLiteral("usedPercent")).toDouble(),
                                  dateOf(window.value(QStringLiteral("resetsAt")))});
    }
    allowance.reportedAt = dateOf(map.value(QStringLiteral("reportedAt")));
    return allowance;
}

}  // namespace

QVariantMap AllowanceLooks::card(const QString& provider, const QVariant& allowance, const QVariant& limitedUntil) {
    AllowanceCardLook::LimitedUntil limit;
    // Undefined leaves the outer optional empty, so no badge appears. Null is still valid here:
    // dateOf() returns an empty date, which fills the outer optional and yields "At its limit".
    if (const QVariant until = plain(limitedUntil); until.isValid()) {
        limit = dateOf(until);
    }
    // A provider string that is not recognised is shown as the custom provider.
    const AllowanceCardLook look =
        AllowanceCardLook::of(ProviderKind::fromRawValue(provider).value_or(ProviderKind::custom),
                              allowanceOf(allowance), limit, platform::Clock::shared().now());
    QVariantList windows;
    for (const AllowanceCardLook::WindowRow& row : look.windows) {
        windows.append(QVariantMap{{QStringLiteral("name"), row.name},
                                   {QStringLiteral("title"), row.title},
                                   {QStringLiteral("used"), row.used},
                                   {QStringLiteral("usedPercent"), row.usedPercent},
                                   {QStringLiteral("tint"), row.tint},
                                   {QStringLiteral("left"), row.left}});
    }
    return {{QStringLiteral("providerName"), look.providerName},
            {QStringLiteral("planLine"), look.planLine},
            {QStringLiteral("badge"), look.badge},
            {QStringLiteral("windows"), windows},
            {QStringLiteral("reported"), look.reported},
            {QStringLiteral("placeholder"), look.placeholder}};
}

double AllowanceLooks::fillWidth(double percent, double trackWidth) {
    return AllowanceCardLook::fillWidth(percent, trackWidth);
}

QFont AllowanceLooks::nameFont() {
    return Fonts::font(12.5, QFont::DemiBold);
}

QFont AllowanceLooks::planFont() {
    return Fonts::font(10.5);
}

QFont AllowanceLooks::badgeFont() {
    return Fonts::font(10.5, QFont::DemiBold);
}

QFont AllowanceLooks::titleFont() {
    return Fonts::font(11.5, QFont::Medium);
}

QFont AllowanceLooks::usedFont() {
    QFont font = Fonts::font(11.5, QFont::DemiBold);
    // Only the family is swapped; the size and weight chosen above stay.
    font.setFamily(Fonts::tabularFamily());
    return font;
}

QFont AllowanceLooks::leftFont() {
    return Fonts::font(10.5);
}

QFont AllowanceLooks::reportedFont() {
    return Fonts::font(10);
}

QFont AllowanceLooks::placeholderFont() {
    return Fonts::font(11);
}
