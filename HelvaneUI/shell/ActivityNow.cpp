/*
 * Builds the NOW list's texts from an item and a given time, without reading a clock. The state's
 * kind picks the wording in line(), and the kinds that mention time pass their span through ago(),
 * which cuts it down to whole units.
 */
#include "HelvaneUI/shell/ActivityNow.h"

#include <cmath>
#include <limits>

namespace {

double secondsBetween(const QDateTime& from, const QDateTime& to) {
    return double(from.msecsTo(to)) / 1000.0;
}

}  // namespace

QString ActivityNow::ago(double seconds) {
    qint64 whole = 0;
    if (std::isfinite(seconds) && seconds > 0) {
        // Past the 64-bit range the count stays at its largest.
        whole = seconds >= 9.2e18 ? std::numeric_limits<qint64>::max() : qint64(std::trunc(seconds));
    }
    if (whole < 60) {
        return QString::number(whole) + u's';
    }
    if (whole < 3600) {
        return QString::number(whole / 60) + u'm';
    }
    // For 90060 seconds, 90060 / 3600 is 25 and the remaining 60 seconds make 1 minute: "25h 1m".
    return QStringLiteral("%1h %2m").arg(whole / 3600).arg(whole % 3600 / 60);
}

QString ActivityNow::line(const NowItem& item, const QDateTime& now) {
    using Case = NowItem::State::Case;
    switch (item.state.kind) {
    case Case::waitingForYou:
        return QStringLiteral("Waiting for you: ") + item.state.text;
    case Case::waitingOn: {
        QString text = QStringLiteral("Waiting on ") + item.state.text;
        if (item.detail) {
            text += QStringLiteral(" · ") + *item.detail;
        }
        return text;
    }
    case Case::stopped:
        return QStringLiteral("Stopped: ") + item.state.text;
    case Case::working: {
        QString text = item.detail.value_or(QStringLiteral("Working"));
        if (item.lastSign) {
            text += QStringLiteral(" · active ") + ago(secondsBetween(*item.lastSign, now)) + QStringLiteral(" ago");
        }
        return text;
    }
    case Case::silent: {
        // An item that never gave a sign is measured from its start instead.
        const QDateTime& reference = item.lastSign ? *item.lastSign : item.since;
        return QStringLiteral("No progress for ") + ago(secondsBetween(reference, now)) + QStringLiteral(" — ") +
               item.evidence.value_or(QStringLiteral("no process to check, so it may be stuck"));
    }
    case Case::done:
        return item.detail.value_or(QStringLiteral("Finished"));
    }
    return {};
}
