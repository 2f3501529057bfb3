#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The calendar the planning views reckon in: Gregorian days in the system
// time zone, a first weekday and a locale for names. Days are `QDate`s, so
// they stay one calendar day apart across daylight-saving changes.
struct CalendarSettings {
    // 1 = Sunday … 7 = Saturday.
    int firstWeekday = 1;
    // The ICU locale of weekday and month names, such as "en_GB".
    QString locale = QStringLiteral("en_US");

    // The user's locale now, with its first weekday.
    static CalendarSettings current();
    // The weekday number of a day: 1 = Sunday … 7 = Saturday.
    static int weekdayNumber(QDate day);

    bool operator==(const CalendarSettings&) const = default;
};

// The day maths of the month grid, the week strip and their headings.
namespace CalendarGrid {

// The 42 days of the month grid of the month that holds the day: six whole
// weeks starting on the first weekday, the month's 1st in the first row.
QList<QDate> days(QDate day, const CalendarSettings& calendar);
// The 7 days of the week that holds the day, from the first weekday.
QList<QDate> week(QDate day, const CalendarSettings& calendar);
// The locale's short weekday names in the grid's column order.
QStringList weekdaySymbols(const CalendarSettings& calendar);

}  // namespace CalendarGrid
