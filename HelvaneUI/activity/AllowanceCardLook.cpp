/*
 * Works out the card's strings, colours and rows from a report, a limit and a given time, keeping
 * nothing between calls. of() fills the header and badge first, then either sets the placeholder
 * and returns, or builds a row per window with tint(), figure() and resetText(). The caller passes
 * the time in, so all the day comparisons and relative words of one card use the same moment.
 */
#include "HelvaneUI/activity/AllowanceCardLook.h"

#include "HelvaneUI/activity/AllowanceTexts.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

constexpr double red = 90;
constexpr double amber = 70;
constexpr double thinnestFill = 4;

}  // namespace

QColor AllowanceCardLook::tint(double percent) {
    // Judges the unrounded value: 89.6 is written as 90 by figure() but is still amber. A value
    // that is not a number fails both comparisons and so ends up green.
    if (percent >= red) {
        return QColor(255, 105, 97);
    }
    if (percent >= amber) {
        return QColor(255, 179, 64);
    }
    return QColor(74, 222, 128);
}

QString AllowanceCardLook::resetText(const QDateTime& resetsAt, const QDateTime& now) {
    // Local calendar days decide the wording, not elapsed hours: at 23:50 a reset at 00:10 is
    // already "tomorrow".
    const QDate day = resetsAt.toLocalTime().date();
    const QDate today = now.toLocalTime().date();
    if (day == today) {
        return QStringLiteral("resets ") + allowancetexts::shortTime(resetsAt);
    }
    if (day == today.addDays(1)) {
        return QStringLiteral("resets tomorrow ") + allowancetexts::shortTime(resetsAt);
    }
    return QStringLiteral("resets ") + allowancetexts::weekdayAndTime(resetsAt);
}

// On a track of 200 points, 50 gives 100, 1 gives 2 and is raised to 4, and 130 is held at 200.
double AllowanceCardLook::fillWidth(double percent, double trackWidth) {
    // A share that is not a number fills the track.
    const double share = percent / 100 < 1 ? percent / 100 : 1;
    return std::max(share * trackWidth, thinnestFill);
}

QString AllowanceCardLook::figure(double percent) {
    // Must come before the conversion below, since casting an infinite or undefined number to an
    // integer has no defined result.
    if (!std::isfinite(percent)) {
        return QStringLiteral("—");
    }
    return QString::number(qint64(std::round(percent)));
}

AllowanceCardLook AllowanceCardLook::of(ProviderKind provider, const std::optional<AIAllowance>& allowance,
                                        const LimitedUntil& limitedUntil, const QDateTime& now) {
    AllowanceCardLook look;
    look.providerName = provider.shortName();
    if (allowance && allowance->plan) {
        look.planLine = wordcase::capitalised(*allowance->plan) + QStringLiteral(" plan");
    }
    // The outer optional says that there is a limit, the inner one whether its end is known.
    if (limitedUntil) {
        look.badge = *limitedUntil ? QStringLiteral("At limit · back ") + allowancetexts::shortTime(**limitedUntil)
                                   : QStringLiteral("At its limit");
    }
    if (!allowance || allowance->windows.isEmpty()) {
        look.placeholder =
            provider == ProviderKind::claude
                ? QCoreApplication::translate("AllowanceCard", "Appears after Claude's next answer.")
                : QCoreApplication::translate("AllowanceCard", "Appears within 5 minutes when %1 is installed.")
                      .arg(provider.shortName());
        return look;
    }
    for (const AIAllowance::Window& window : allowance->windows) {
        WindowRow row;
        row.name = window.name;
        row.title = window.title();
        row.usedPercent = window.usedPercent;
        row.used = QCoreApplication::translate("AllowanceCard", "%1% used").arg(figure(window.usedPercent));
        row.tint = tint(window.usedPercent);
        if (window.resetsAt) {
            // Both figures are rounded on their own, so 62.5 reads as 63% used and 38% left.
            row.left = QCoreApplication::translate("AllowanceCard", "%1% left · %2")
                           .arg(figure(100 - window.usedPercent), resetText(*window.resetsAt, now));
        }
        look.windows.append(row);
    }
    if (allowance->reportedAt) {
        look.reported = QStringLiteral("Reported ") + allowancetexts::relative(*allowance->reportedAt, now);
    }
    return look;
}
