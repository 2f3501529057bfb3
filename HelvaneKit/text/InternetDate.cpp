#include "HelvaneKit/text/InternetDate.h"

#include <QRegularExpression>

std::optional<QDateTime> InternetDate::parse(QStringView text) {
    // [0-9] rather than \d: the Unicode-aware \d would also take digits of
    // other scripts, which the number conversions below do not read.
    static const QRegularExpression form(QStringLiteral(
        R"(^([0-9]{4})-([0-9]{2})-([0-9]{2})T([0-9]{2}):([0-9]{2}):([0-9]{2})(?:\.([0-9]{1,9}))?(Z|[+-][0-9]{2}:[0-9]{2})$)"));
    const QRegularExpressionMatch match = form.match(text.toString());
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const QDate day(match.capturedView(1).toInt(), match.capturedView(2).toInt(), match.capturedView(3).toInt());
    const int hour = match.capturedView(4).toInt();
    const int minute = match.capturedView(5).toInt();
    const int second = match.capturedView(6).toInt();
    const QString fraction = (match.capturedView(7).toString() + QStringLiteral("000")).left(3);
    const QTime time(hour, minute, second, fraction.toInt());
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
    return QDateTime(day, time, Qt::UTC).addSecs(-offsetSeconds);
}
