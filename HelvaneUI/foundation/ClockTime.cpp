#include "HelvaneUI/foundation/ClockTime.h"

#include <QRegularExpression>

namespace {

// The short format with its seconds field taken out, with the one separator
// that joins it to the minutes.
QString withoutSeconds(const QString& format) {
    static const QRegularExpression seconds(QStringLiteral("[:.]?s{1,2}"));
    return QString(format).remove(seconds).trimmed();
}

}  // namespace

QString clockTime(const QTime& time, const QLocale& locale) {
    return locale.toString(time, withoutSeconds(locale.timeFormat(QLocale::ShortFormat)));
}

QString clockTime(const QDateTime& moment, const QLocale& locale) {
    return clockTime(moment.toLocalTime().time(), locale);
}
