#include "HelvaneKit/text/InternetDate.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// Whether the digits past the milliseconds carry the instant up to the next
// one: more than half always, exactly half when the instant lies at or after
// 1970 (away from zero).
bool roundsUp(QStringView rest, qint64 millisecondsSinceEpoch) {
    if (rest.isEmpty() || rest[0] < u'5') {
        return false;
    }
    const bool moreThanHalf =
        rest[0] > u'5' || std::any_of(rest.begin() + 1, rest.end(), [](QChar digit) { return digit != u'0'; });
    return moreThanHalf || millisecondsSinceEpoch >= 0;
}

}  // namespace

std::optional<QDateTime> InternetDate::parse(QStringView text, Fraction fraction) {
    // [0-9] rather than \d: the Unicode-aware \d would also take digits of
    // other scripts, which the number conversions below do not read. \A and
    // \z, not ^ and $: $ would also match before a final line feed.
    static const QRegularExpression form(QStringLiteral(
        R"(\A([0-9]{4})-([0-9]{2})-([0-9]{2})T([0-9]{2}):([0-9]{2}):([0-9]{2})(?:\.([0-9]{1,9}))?(Z|[+-][0-9]{2}:[0-9]{2})\z)"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const QDate day(match.capturedView(1).toInt(), match.capturedView(2).toInt(), match.capturedView(3).toInt());
    const int hour = match.capturedView(4).toInt();
    const int minute = match.capturedView(5).toInt();
    const int second = match.capturedView(6).toInt();
    const QStringView digits = match.capturedView(7);
    const QString milliseconds =
        (digits.first(std::min<qsizetype>(digits.size(), 3)).toString() + QStringLiteral("000")).left(3);
    const QTime time(hour, minute, second, milliseconds.toInt());
    if (!day.isValid() || !time.isValid()) {
        return std::nullopt;
    }
    int offsetSeconds = 0;
    const QStringView zone = match.capturedView(8);
    if (zone != u"Z") {
        const int hours = zone.sliced(1, 2).toInt();
        const int minutes = zone.sliced(4, 2).toInt();
        if (hours > 23 || minutes > 59) {
            return std::nullopt;
        }
        offsetSeconds = (zone[0] == u'-' ? -1 : 1) * (hours * 3600 + minutes * 60);
    }
    const QDateTime instant = QDateTime(day, time, Qt::UTC).addSecs(-offsetSeconds);
    if (fraction == Fraction::nearestMillisecond && digits.size() > 3 &&
        roundsUp(digits.sliced(3), instant.toMSecsSinceEpoch())) {
        return instant.addMSecs(1);
    }
    return instant;
}
