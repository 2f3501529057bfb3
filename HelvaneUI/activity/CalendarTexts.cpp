/*
 * Writes dates, times and weekday names with ICU. Apart from the list of weekday symbols, each
 * public function picks a set of fields for `format`, which takes a shared formatter from
 * `formatter`, sets the system zone on it and returns the text. The formatters live in one static
 * map and are changed at each use with no lock, so calls must not overlap across threads.
 */
#include "HelvaneUI/activity/CalendarTexts.h"

#include <QTimeZone>

#include <unicode/datefmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <map>
#include <memory>
#include <utility>

namespace calendartexts {
namespace {

// Both sides hold UTF-16, so the units are copied as they are; the length is passed because ICU's
// buffer need not end in a zero.
QString fromIcu(const icu::UnicodeString& text) {
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

icu::UnicodeString toIcu(const QString& text) {
    return icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
}

icu::Locale icuLocale(const QString& locale) {
    return icu::Locale(locale.toUtf8().constData());
}

// The formatter of a skeleton in a locale, made on its first use; a
// skeleton of "full" is the locale's complete date style.
icu::DateFormat* formatter(const QString& locale, const QString& skeleton) {
    // A failed attempt is stored too, as null, so that locale and skeleton are not tried again and
    // keep giving an empty text.
    static std::map<std::pair<QString, QString>, std::unique_ptr<icu::DateFormat>> made;
    const auto key = std::pair(locale, skeleton);
    auto found = made.find(key);
    if (found != made.end()) {
        return found->second.get();
    }
    std::unique_ptr<icu::DateFormat> own;
    const icu::Locale where = icuLocale(locale);
    if (skeleton == u"full") {
        own.reset(icu::DateFormat::createDateInstance(icu::DateFormat::kFull, where));
    } else {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::DateTimePatternGenerator> generator(
            icu::DateTimePatternGenerator::createInstance(where, status));
        if (U_SUCCESS(status)) {
            const icu::UnicodeString pattern = generator->getBestPattern(toIcu(skeleton), status);
            if (U_SUCCESS(status)) {
                own = std::make_unique<icu::SimpleDateFormat>(pattern, where, status);
            }
        }
        // The constructor leaves an object behind even when it fails, so a bad status has to drop
        // it here.
        if (U_FAILURE(status)) {
            own.reset();
        }
    }
    return made.emplace(key, std::move(own)).first->second.get();
}

QString format(const QDateTime& moment, const QString& locale, const QString& skeleton) {
    icu::DateFormat* made = formatter(locale, skeleton);
    if (!made || !moment.isValid()) {
        return {};
    }
    // Set at each call because the formatter outlives a change of system zone. The moment counts
    // only as an instant: 23:30 UTC is written as 00:30 the next day where the system is one hour
    // ahead.
    const QByteArray zone = QTimeZone::systemTimeZoneId();
    made->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone.constData())));
    icu::UnicodeString text;
    made->format(UDate(moment.toMSecsSinceEpoch()), text);
    return fromIcu(text);
}

}  // namespace

QString monthName(const QDateTime& moment, const QString& locale) {
    return format(moment, locale, QStringLiteral("MMMM"));
}

QString year(const QDateTime& moment, const QString& locale) {
    return format(moment, locale, QStringLiteral("y"));
}

QString headerLine(const QDateTime& moment, const QStringList& parts, const QString& locale) {
    // The order of the pieces does not shape the text, and a part listed twice counts once: year
    // and month give `MMMMy`, "March 2026" in English.
    QString skeleton;
    if (parts.contains(QStringLiteral("weekday"))) {
        skeleton += QStringLiteral("EEEE");
    }
    if (parts.contains(QStringLiteral("day"))) {
        skeleton += QStringLiteral("d");
    }
    if (parts.contains(QStringLiteral("month"))) {
        skeleton += QStringLiteral("MMMM");
    }
    if (parts.contains(QStringLiteral("year"))) {
        skeleton += QStringLiteral("y");
    }
    return skeleton.isEmpty() ? QString() : format(moment, locale, skeleton);
}

QString dayTitle(const QDateTime& moment, const QString& locale) {
    return format(moment, locale, QStringLiteral("EEEEdMMMM"));
}

QString completeDate(const QDateTime& moment, const QString& locale) {
    return format(moment, locale, QStringLiteral("full"));
}

QString time(const QDateTime& moment, const QString& locale) {
    // `j` asks the generator for the locale's preferred hour field, 12- or 24-hour; it has meaning
    // in a skeleton only.
    return format(moment, locale, QStringLiteral("jmm"));
}

QString weekdayShort(const QDateTime& moment, const QString& locale) {
    return format(moment, locale, QStringLiteral("EEE"));
}

QStringList shortWeekdaySymbols(const QString& locale) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols symbols(icuLocale(locale), status);
    if (U_FAILURE(status)) {
        return {};
    }
    int32_t count = 0;
    // The array belongs to `symbols`, so the names are copied out before it goes.
    const icu::UnicodeString* names =
        symbols.getWeekdays(count, icu::DateFormatSymbols::FORMAT, icu::DateFormatSymbols::ABBREVIATED);
    QStringList result;
    // ICU's list has an empty entry before Sunday.
    for (int32_t index = 1; index < count; ++index) {
        result.append(fromIcu(names[index]));
    }
    return result;
}

}  // namespace calendartexts
