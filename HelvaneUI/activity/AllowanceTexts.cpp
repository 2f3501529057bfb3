/*
 * Writes times through ICU in the user's current locale. shortTime and weekdayAndTime take a
 * formatter from a cache kept per locale and pass it to format(), while the relative wording is
 * left to relativeMoment. Each call sets the time zone on a shared formatter without a lock, so
 * calls belong on one thread.
 */
#include "HelvaneUI/activity/AllowanceTexts.h"

#include "HelvaneUI/foundation/ClockTime.h"
#include "HelvaneUI/foundation/RelativeMoment.h"

#include <QLocale>
#include <QTimeZone>

#include <unicode/datefmt.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <map>
#include <memory>

namespace allowancetexts {
namespace {

// Either pointer may be null, and format() then falls back to clockTime.
struct Formatters {
    std::unique_ptr<icu::DateFormat> time;
    std::unique_ptr<icu::SimpleDateFormat> weekday;
};

QString fromIcu(const icu::UnicodeString& text) {
    // Both sides hold UTF-16, so the units are taken as they are; the QString copies them and
    // outlives the ICU text.
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// The formatters of a locale (the user's current one unless named), made
// on its first use.
Formatters& formatters(const QString& name = QLocale().name()) {
    // A std::map keeps references to its elements valid while others are added, so the returned
    // reference stays good.
    static std::map<QString, Formatters> made;
    auto found = made.find(name);
    if (found != made.end()) {
        return found->second;
    }
    const icu::Locale locale(name.toUtf8().constData());
    Formatters own;
    own.time.reset(icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, locale));
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_SUCCESS(status)) {
        // The j lets ICU pick the locale's hour form, so en_US gets a 12-hour time with a marker
        // and de_DE a 24-hour one.
        const icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString(u"EEEjmm"), status);
        if (U_SUCCESS(status)) {
            own.weekday = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
        }
    }
    // A formatter whose constructor failed still exists as an object, so it is dropped here.
    if (U_FAILURE(status)) {
        own.weekday.reset();
    }
    return made.emplace(name, std::move(own)).first->second;
}

QString format(icu::DateFormat* formatter, const QDateTime& moment) {
    if (!formatter) {
        return clockTime(moment, QLocale());
    }
    const QByteArray zone = QTimeZone::systemTimeZoneId();
    // The formatter takes ownership of the zone, so it is created anew for each call and not
    // deleted here.
    formatter->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone.constData())));
    icu::UnicodeString text;
    formatter->format(UDate(moment.toMSecsSinceEpoch()), text);
    return fromIcu(text);
}

}  // namespace

QString shortTime(const QDateTime& moment) {
    return format(formatters().time.get(), moment);
}

QString weekdayAndTime(const QDateTime& moment) {
    return format(formatters().weekday.get(), moment);
}

QString relative(const QDateTime& moment, const QDateTime& now) {
    return relativeIn(moment, now, QLocale().name());
}

QString relativeIn(const QDateTime& moment, const QDateTime& now, const QString& locale) {
    return relativeMoment(moment, now, locale, RelativeUnits::wide);
}

}  // namespace allowancetexts
