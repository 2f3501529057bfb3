/*
 * Turns a timestamp into a short age by measuring its distance to the given time and choosing the
 * unit from rising limits.
 */
#include "RelativeTime.h"

#include "HelvaneKit/text/InternetDate.h"

#include <QCoreApplication>

QString relativeTime(const QString& timestamp, const QDateTime& now) {
    // The strict reader also takes a fraction of a second, which these
    // timestamps never carry.
    if (timestamp.contains(u'.')) {
        return {};
    }
    const std::optional<QDateTime> at = InternetDate::parse(timestamp);
    if (!at) {
        return {};
    }
    // Negative when the timestamp lies after now, which the first test below catches. For example,
    // 5400 seconds passes the limit of 3600 and gives 5400 / 3600 = 1, so "1h".
    const qint64 seconds = at->msecsTo(now) / 1000;
    if (seconds < 60) {
        return QCoreApplication::translate("ResultSurfaces", "now");
    }
    if (seconds < 3600) {
        return QCoreApplication::translate("ResultSurfaces", "%1m").arg(QString::number(seconds / 60));
    }
    if (seconds < 86400) {
        return QCoreApplication::translate("ResultSurfaces", "%1h").arg(QString::number(seconds / 3600));
    }
    return QCoreApplication::translate("ResultSurfaces", "%1d").arg(QString::number(seconds / 86400));
}
