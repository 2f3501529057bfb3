#include "HelvaneUI/phone/PhoneDateLine.h"

#include <QDateTime>

#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <memory>

namespace phonedateline {

namespace {

// The full weekday, the day and the full month.
const char16_t skeleton[] = u"EEEEdMMMM";

QString fromIcu(const icu::UnicodeString& text) {
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

}  // namespace

QString of(const QDate& date, const QLocale& locale) {
    const icu::Locale where(locale.name().toLatin1().constData());
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateTimePatternGenerator> patterns(
        icu::DateTimePatternGenerator::createInstance(where, status));
    const icu::UnicodeString pattern =
        U_SUCCESS(status) ? patterns->getBestPattern(icu::UnicodeString(skeleton), status) : icu::UnicodeString();
    icu::SimpleDateFormat format(pattern, where, status);
    if (U_FAILURE(status)) {
        // ICU without the locale's data: Qt's own names in a fixed order.
        return locale.toString(date, QStringLiteral("dddd d MMMM"));
    }
    // The day itself, wherever this computer is: noon in universal time.
    format.adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString(u"UTC")));
    icu::UnicodeString line;
    format.format(static_cast<UDate>(QDateTime(date, QTime(12, 0), Qt::UTC).toMSecsSinceEpoch()), line);
    return fromIcu(line);
}

QString today() {
    return of(QDate::currentDate(), QLocale());
}

}  // namespace phonedateline
