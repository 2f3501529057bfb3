/*
 * Builds runs of consecutive days for the month grid and the week strip, beginning on the
 * calendar's first weekday. Both step back from a date to the start of its week and share one run
 * builder. Weekdays are numbered from Sunday as 1, so Qt's numbers are converted before any week
 * arithmetic.
 */
#include "HelvaneUI/activity/CalendarGrid.h"

#include "HelvaneUI/activity/CalendarTexts.h"

#include <QLocale>

CalendarSettings CalendarSettings::current() {
    const QLocale locale;
    CalendarSettings settings;
    // Qt counts Monday as 1 and Sunday as 7.
    settings.firstWeekday = int(locale.firstDayOfWeek()) % 7 + 1;
    settings.locale = locale.name();
    return settings;
}

int CalendarSettings::weekdayNumber(QDate day) {
    return day.dayOfWeek() % 7 + 1;
}

namespace CalendarGrid {
namespace {

// The days from `first` on, `count` of them.
QList<QDate> run(QDate first, int count) {
    QList<QDate> days;
    days.reserve(count);
    for (int offset = 0; offset < count; ++offset) {
        days.append(first.addDays(offset));
    }
    return days;
}

// How many days the week that holds the day has run before it.
int daysIntoWeek(QDate day, const CalendarSettings& calendar) {
    // Adding 7 keeps the remainder from going negative: a Sunday (1) in weeks from Monday (2)
    // gives (1 - 2 + 7) % 7 = 6.
    return (CalendarSettings::weekdayNumber(day) - calendar.firstWeekday + 7) % 7;
}

}  // namespace

QList<QDate> days(QDate day, const CalendarSettings& calendar) {
    if (!day.isValid()) {
        return {};
    }
    const QDate first(day.year(), day.month(), 1);
    return run(first.addDays(-daysIntoWeek(first, calendar)), 42);
}

QList<QDate> week(QDate day, const CalendarSettings& calendar) {
    if (!day.isValid()) {
        return {};
    }
    return run(day.addDays(-daysIntoWeek(day, calendar)), 7);
}

QStringList weekdaySymbols(const CalendarSettings& calendar) {
    const QStringList sundayFirst = calendartexts::shortWeekdaySymbols(calendar.locale);
    // Only a list of seven names can be turned to the first weekday; one of another size is
    // returned as it came.
    if (sundayFirst.size() != 7) {
        return sundayFirst;
    }
    // With Monday first (2) this is 1, so Sunday's name moves from the front to the end.
    const int from = (calendar.firstWeekday - 1 + 7) % 7;
    return sundayFirst.mid(from) + sundayFirst.mid(0, from);
}

}  // namespace CalendarGrid
