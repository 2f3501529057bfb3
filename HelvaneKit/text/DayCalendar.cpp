/*
 * Does day arithmetic on ICU calendars, taking and returning instants. Each operation opens a new
 * calendar set to a moment, changes its fields and reads the instant back in UTC, so no calendar
 * state is shared between calls. Start of day and time of day both go through wallTimeOn, and
 * sameDay compares two day starts. Any ICU failure on the way ends as an empty optional.
 */
#include "HelvaneKit/text/DayCalendar.h"

#include <unicode/calendar.h>
#include <unicode/timezone.h>

#include <memory>
#include <string>

namespace {

// The calendar of the setting at the moment, lenient, with the wall-time
// rules of the header; none when ICU cannot open it as asked.
std::unique_ptr<icu::Calendar> openDayCalendar(const DayCalendar& setting, const QDateTime& moment) {
    if (!moment.isValid()) {
        return nullptr;
    }
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale("en_US_POSIX");
    locale.setKeywordValue("calendar", setting.system.constData(), status);
    std::unique_ptr<icu::TimeZone> zone(
        icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(setting.timeZone.toStdString())));
    // For an id it does not know, ICU returns its "unknown" zone, which behaves like GMT, rather
    // than null, so that zone has to be refused explicitly.
    if (U_FAILURE(status) || locale.isBogus() || zone == nullptr || *zone == icu::TimeZone::getUnknown()) {
        return nullptr;
    }
    // createInstance takes ownership of the zone, also when it fails, hence the release.
    std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(zone.release(), locale, status));
    // ICU falls back to the Gregorian calendar for a type it does not know.
    if (U_FAILURE(status) || calendar == nullptr || setting.system != calendar->getType()) {
        return nullptr;
    }
    // The skipped-time option takes effect only in a lenient calendar, and date() relies on
    // leniency to carry overflowing fields.
    calendar->setLenient(true);
    calendar->setSkippedWallTimeOption(UCAL_WALLTIME_NEXT_VALID);
    calendar->setRepeatedWallTimeOption(UCAL_WALLTIME_FIRST);
    calendar->setTime(UDate(moment.toMSecsSinceEpoch()), status);
    return U_SUCCESS(status) ? std::move(calendar) : nullptr;
}

std::optional<QDateTime> calendarInstant(icu::Calendar& calendar) {
    UErrorCode status = U_ZERO_ERROR;
    const UDate time = calendar.getTime(status);
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    return QDateTime::fromMSecsSinceEpoch(qint64(time), Qt::UTC);
}

std::optional<QDateTime> wallTimeOn(const DayCalendar& setting, const QDateTime& moment, int hour, int minute) {
    const std::unique_ptr<icu::Calendar> calendar = openDayCalendar(setting, moment);
    if (calendar == nullptr) {
        return std::nullopt;
    }
    // Fields set from the day's date, so the search starts at its midnight
    // and the gap and repeat rules apply to the time set.
    UErrorCode status = U_ZERO_ERROR;
    const int32_t era = calendar->get(UCAL_ERA, status);
    const int32_t year = calendar->get(UCAL_YEAR, status);
    const int32_t month = calendar->get(UCAL_MONTH, status);
    const int32_t day = calendar->get(UCAL_DATE, status);
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    // Clearing drops the old time of day and derived fields such as the weekday, which could
    // otherwise compete with the new date. It also resets the era, so the era is set again: in a
    // calendar with several eras the year alone does not name the day.
    calendar->clear();
    calendar->set(UCAL_ERA, era);
    calendar->set(year, month, day, hour, minute, 0);
    calendar->set(UCAL_MILLISECOND, 0);
    return calendarInstant(*calendar);
}

}  // namespace

DayCalendar DayCalendar::current() {
    DayCalendar calendar;
    const std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::detectHostTimeZone());
    if (zone != nullptr && *zone != icu::TimeZone::getUnknown()) {
        icu::UnicodeString id;
        std::string utf8;
        zone->getID(id).toUTF8String(utf8);
        calendar.timeZone = QByteArray::fromStdString(utf8);
    }
    return calendar;
}

std::optional<QDateTime> DayCalendar::startOfDay(const QDateTime& moment) const {
    return wallTimeOn(*this, moment, 0, 0);
}

std::optional<QDateTime> DayCalendar::addingDays(const QDateTime& moment, int days) const {
    const std::unique_ptr<icu::Calendar> calendar = openDayCalendar(*this, moment);
    if (calendar == nullptr) {
        return std::nullopt;
    }
    UErrorCode status = U_ZERO_ERROR;
    // Adds calendar days, not spans of 24 hours: one day added to noon before a spring-forward
    // night gives noon again, 23 hours later.
    calendar->add(UCAL_DATE, days, status);
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    return calendarInstant(*calendar);
}

std::optional<QDateTime> DayCalendar::atTime(const QDateTime& moment, int hour, int minute) const {
    return wallTimeOn(*this, moment, hour, minute);
}

std::optional<QDateTime> DayCalendar::date(int year, int month, int day) const {
    // The epoch merely serves as a valid moment to open the calendar with; its fields are cleared
    // before the date is set.
    const std::unique_ptr<icu::Calendar> calendar = openDayCalendar(*this, QDateTime::fromMSecsSinceEpoch(0, Qt::UTC));
    if (calendar == nullptr) {
        return std::nullopt;
    }
    calendar->clear();
    // ICU counts months from 0, so January is passed as 0.
    calendar->set(year, month - 1, day, 0, 0, 0);
    const std::optional<QDateTime> built = calendarInstant(*calendar);
    UErrorCode status = U_ZERO_ERROR;
    // Reading the day back exposes a carry: 30 February 2023 becomes 2 March, and 2 is not 30.
    // Month 13 with day 5 becomes 5 January of the next year and passes.
    if (!built || calendar->get(UCAL_DATE, status) != day || U_FAILURE(status)) {
        return std::nullopt;
    }
    return built;
}

bool DayCalendar::sameDay(const QDateTime& first, const QDateTime& second) const {
    const std::optional<QDateTime> one = startOfDay(first);
    // The first check keeps two failed lookups, which would compare equal as empty optionals, from
    // counting as one day.
    return one && one == startOfDay(second);
}
