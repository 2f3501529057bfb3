/*
 * Works out the countdown from the moment passed in, with no clock of its own. While it runs only
 * the end moment is stored and the seconds left are derived from it; a pause turns them into a
 * stored number.
 */
#include "HelvaneUI/widgets/TimerCountdown.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

double secondsBetween(const QDateTime& from, const QDateTime& to) {
    return double(from.msecsTo(to)) / 1000;
}

}  // namespace

double TimerCountdown::left(int minutes, const QDateTime& now) const {
    if (endsAt) {
        return std::max(0.0, secondsBetween(now, *endsAt));
    }
    return pausedLeft.value_or(double(minutes) * 60);
}

double TimerCountdown::share(int minutes, const QDateTime& now) const {
    const double total = double(minutes) * 60;
    // The clamp matters when the length is shorter than a paused rest: 900 s left of 10 minutes is
    // 1.5, shown as 1.
    return total > 0 ? std::clamp(left(minutes, now) / total, 0.0, 1.0) : 0.0;
}

TimerCountdown TimerCountdown::startedOrPaused(int minutes, const QDateTime& now) const {
    if (endsAt) {
        return {std::nullopt, std::max(0.0, secondsBetween(now, *endsAt))};
    }
    // Resuming sets a new end: 600 s left, started at 12:00, ends at 12:10.
    const double run = pausedLeft.value_or(double(minutes) * 60);
    return {now.addMSecs(qint64(std::llround(run * 1000))), std::nullopt};
}

TimerStep TimerCountdown::stepped(int minutes, int by) const {
    if (endsAt) {
        return {minutes, *this};
    }
    // 178 plus 5 stops at 180. The empty countdown returned also drops any paused rest.
    const int stepped = by < 0 ? std::max(minutes + by, fewestMinutes) : std::min(minutes + by, mostMinutes);
    return {stepped, {}};
}

QString TimerCountdown::label(double seconds) {
    // Fractions are cut, so 59.9 shows 0:59 and 65 shows 1:05; a non-finite value shows 0:00.
    const qint64 whole = std::isfinite(seconds) ? qint64(std::max(0.0, std::trunc(seconds))) : 0;
    return u"%1:%2"_s.arg(whole / 60).arg(whole % 60, 2, 10, QChar(u'0'));
}
