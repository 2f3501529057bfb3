/*
 * Measures the signed distance between two moments, picks a unit for it and has ICU word the
 * count. A locale that names no language is replaced by English before ICU sees it. If ICU reports
 * a failure at either step, a short local date and time is returned instead.
 */
#include "HelvaneUI/foundation/RelativeMoment.h"

#include <QLocale>

#include <unicode/locid.h>
#include <unicode/reldatefmt.h>

#include <cmath>

namespace {

// The locale ICU writes in. The C and POSIX locales (a desktop that names
// no language) name none, and ICU's root locale then counts without
// plurals ("1 days ago"); the program's own texts are English, and so is
// its time.
QByteArray icuLocale(const QString& locale) {
    if (locale == u"C" || locale == u"POSIX" || locale.startsWith(u"C.") || locale.isEmpty()) {
        return QByteArrayLiteral("en");
    }
    return locale.toUtf8();
}

}  // namespace

QString relativeMoment(const QDateTime& moment, const QDateTime& now, const QString& locale, RelativeUnits units,
                       RelativePresentation presentation) {
    // Negative for a moment in the past, and the sign is kept all the way to ICU, which picks
    // "ago" or "in" by it.
    const double seconds = double(now.msecsTo(moment)) / 1000;
    struct Unit {
        double seconds;
        URelativeDateTimeUnit unit;
    };
    static const Unit steps[] = {
        {365 * 86400.0, UDAT_REL_UNIT_YEAR}, {30 * 86400.0, UDAT_REL_UNIT_MONTH}, {7 * 86400.0, UDAT_REL_UNIT_WEEK},
        {86400, UDAT_REL_UNIT_DAY},          {3600, UDAT_REL_UNIT_HOUR},          {60, UDAT_REL_UNIT_MINUTE},
    };
    URelativeDateTimeUnit unit = UDAT_REL_UNIT_SECOND;
    double count = std::trunc(seconds);
    // Largest first, so the first step reached wins. 90 minutes ago is -5400 s: it misses the day,
    // fits the hour, and -1.5 truncates to -1. Under a minute the seconds set above stand.
    for (const Unit& step : steps) {
        if (std::abs(seconds) >= step.seconds) {
            unit = step.unit;
            count = std::trunc(seconds / step.seconds);
            break;
        }
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::RelativeDateTimeFormatter formatter(icu::Locale(icuLocale(locale).constData()), nullptr,
                                                   units == RelativeUnits::wide ? UDAT_STYLE_LONG : UDAT_STYLE_SHORT,
                                                   UDISPCTX_CAPITALIZATION_NONE, status);
    icu::UnicodeString text;
    if (U_SUCCESS(status)) {
        // Truncating -0.4 gives negative zero, which ICU words as past; the comparison turns it
        // into plain zero.
        if (presentation == RelativePresentation::numeric) {
            formatter.formatNumeric(count == 0 ? 0.0 : count, unit, text, status);
        } else {
            formatter.format(count == 0 ? 0.0 : count, unit, text, status);
        }
    }
    if (U_FAILURE(status)) {
        return QLocale(locale).toString(moment.toLocalTime(), QLocale::ShortFormat);
    }
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}
