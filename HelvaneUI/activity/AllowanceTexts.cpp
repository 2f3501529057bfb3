#include "HelvaneUI/activity/AllowanceTexts.h"

#include <QLocale>
#include <QTimeZone>

#include <unicode/datefmt.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/reldatefmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <cmath>
#include <map>
#include <memory>

namespace allowancetexts {
namespace {

struct Formatters {
    std::unique_ptr<icu::DateFormat> time;
    std::unique_ptr<icu::SimpleDateFormat> weekday;
    std::unique_ptr<icu::RelativeDateTimeFormatter> relative;
};

QString fromIcu(const icu::UnicodeString& text) {
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// The formatters of a locale (the user's current one unless named), made
// on its first use.
Formatters& formatters(const QString& name = QLocale().name()) {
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
        const icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString(u"EEEjmm"), status);
        if (U_SUCCESS(status)) {
            own.weekday = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
        }
    }
    if (U_FAILURE(status)) {
        own.weekday.reset();
    }
    status = U_ZERO_ERROR;
    own.relative = std::make_unique<icu::RelativeDateTimeFormatter>(locale, nullptr, UDAT_STYLE_LONG,
                                                                    UDISPCTX_CAPITALIZATION_NONE, status);
    if (U_FAILURE(status)) {
        own.relative.reset();
    }
    return made.emplace(name, std::move(own)).first->second;
}

QString format(icu::DateFormat* formatter, const QDateTime& moment) {
    if (!formatter) {
        return QLocale().toString(moment.toLocalTime().time(), QLocale::ShortFormat);
    }
    const QByteArray zone = QTimeZone::systemTimeZoneId();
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
    const double seconds = double(now.msecsTo(moment)) / 1000;
    const double size = std::abs(seconds);
    struct Unit {
        double seconds;
        URelativeDateTimeUnit unit;
    };
    // The largest unit the distance fills at least once, counted whole.
    static const Unit units[] = {
        {365 * 86400.0, UDAT_REL_UNIT_YEAR}, {30 * 86400.0, UDAT_REL_UNIT_MONTH}, {7 * 86400.0, UDAT_REL_UNIT_WEEK},
        {86400, UDAT_REL_UNIT_DAY},          {3600, UDAT_REL_UNIT_HOUR},          {60, UDAT_REL_UNIT_MINUTE},
    };
    URelativeDateTimeUnit unit = UDAT_REL_UNIT_SECOND;
    double count = std::trunc(seconds);
    for (const Unit& candidate : units) {
        if (size >= candidate.seconds) {
            unit = candidate.unit;
            count = std::trunc(seconds / candidate.seconds);
            break;
        }
    }
    icu::RelativeDateTimeFormatter* formatter = formatters(locale).relative.get();
    if (!formatter) {
        return QLocale(locale).toString(moment.toLocalTime(), QLocale::ShortFormat);
    }
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString text;
    formatter->format(count == 0 ? 0.0 : count, unit, text, status);
    if (U_FAILURE(status)) {
        return QLocale(locale).toString(moment.toLocalTime(), QLocale::ShortFormat);
    }
    return fromIcu(text);
}

QString capitalised(const QString& text) {
    QString result;
    result.reserve(text.size());
    bool wordStart = true;
    for (const QChar c : text) {
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r') {
            result.append(c);
            wordStart = true;
            continue;
        }
        result.append(wordStart ? c.toUpper() : c.toLower());
        wordStart = false;
    }
    return result;
}

}  // namespace allowancetexts
