// The calendar's values and day maths: entry equality, the state and mode
// names, the 42 days of a month grid, the week of a day and the weekday
// headings, for Sunday- and Monday-first calendars and across clock
// changes.

#include "HelvaneUI/activity/CalendarGrid.h"
#include "HelvaneUI/activity/CalendarItem.h"

#include "support/HostZone.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Weekdays are counted from Sunday as 1, so Monday is 2. QDate::dayOfWeek counts from Monday as 1;
// the two must not be mixed, and CalendarSettings::weekdayNumber gives the number in this
// counting.
const CalendarSettings sundayFirst{1, u"en_US"_s};
const CalendarSettings mondayFirst{2, u"en_GB"_s};

// Neighbours exactly one day apart rule out gaps, repeats and a wrong order at once. An empty list
// passes without a check, so callers assert the size first.
void expectConsecutive(const QList<QDate>& days) {
    for (qsizetype index = 1; index < days.size(); ++index) {
        EXPECT_EQ(days[index - 1].daysTo(days[index]), 1) << qPrintable(days[index].toString(Qt::ISODate));
    }
}

}  // namespace

TEST(CalendarItemValues, StatesAndModesByTheirExactNames) {
    EXPECT_EQ(CalendarItem::stateNamed(u"late"), CalendarItem::State::late);
    EXPECT_EQ(CalendarItem::stateNamed(u"Running"), std::nullopt);
    EXPECT_EQ(CalendarItem::stateNamed(u""), std::nullopt);
    // Takes each state to its name and back, so a state whose name is missing or shared with
    // another would show up here.
    for (const auto state : {CalendarItem::State::planned, CalendarItem::State::running, CalendarItem::State::done,
                             CalendarItem::State::late, CalendarItem::State::blocked, CalendarItem::State::waiting}) {
        EXPECT_EQ(CalendarItem::stateNamed(CalendarItem::stateName(state)), state);
    }
    EXPECT_EQ(calendarmode::allCases, (std::array{CalendarMode::day, CalendarMode::week, CalendarMode::month}));
    EXPECT_EQ(calendarmode::named(u"week"), CalendarMode::week);
    EXPECT_EQ(calendarmode::named(u"Week"), std::nullopt);
    EXPECT_EQ(calendarmode::name(CalendarMode::month), u"month"_s);
}

TEST(CalendarItemValues, EntriesDifferingInTheNoteOrTheIdAreUnequal) {
    const QDateTime start(QDate(2025, 3, 4), QTime(9, 0), Qt::UTC);
    CalendarItem item;
    item.id = u"a"_s;
    item.start = start;
    item.title = u"Title"_s;
    item.color = QColor(1, 2, 3);
    CalendarItem noted = item;
    noted.note = u"moved"_s;
    CalendarItem renamed = item;
    renamed.id = u"b"_s;
    CalendarItem sameInstant = item;
    // 9:00 UTC is written as 10:00 at an offset of one hour: other fields, same instant.
    sameInstant.start = start.toOffsetFromUtc(3600);
    EXPECT_NE(item, noted);
    EXPECT_NE(item, renamed);
    EXPECT_EQ(item, sameInstant) << "dates compare as instants";
}

TEST(CalendarGridDays, SixWholeWeeksFromTheFirstWeekday) {
    struct Case {
        QDate day;
        CalendarSettings calendar;
        QDate first;
        QDate last;
    };
    // February 2026 begins on a Sunday, so the Sunday-first grid starts on the 1st itself, while
    // the Monday-first grid needs six days of January and starts on the 26th. Both still run to 42
    // days, up to 14 and 8 March. The days asked for lie at the start, middle and end of their
    // months, because only the month matters.
    const Case cases[] = {
        {QDate(2026, 2, 14), sundayFirst, QDate(2026, 2, 1), QDate(2026, 3, 14)},
        {QDate(2026, 2, 28), mondayFirst, QDate(2026, 1, 26), QDate(2026, 3, 8)},
        {QDate(2025, 3, 1), sundayFirst, QDate(2025, 2, 23), QDate(2025, 4, 5)},
        {QDate(2025, 3, 31), mondayFirst, QDate(2025, 2, 24), QDate(2025, 4, 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.day.toString(Qt::ISODate)));
        const QList<QDate> days = CalendarGrid::days(c.day, c.calendar);
        ASSERT_EQ(days.size(), 42);
        EXPECT_EQ(days.first(), c.first);
        EXPECT_EQ(days.last(), c.last);
        EXPECT_EQ(CalendarSettings::weekdayNumber(days.first()), c.calendar.firstWeekday);
        expectConsecutive(days);
    }
    // An invalid date gives an empty list instead of 42 invalid days.
    EXPECT_TRUE(CalendarGrid::days(QDate(), sundayFirst).isEmpty());
}

TEST(CalendarGridWeek, TheWeekOfAFirstAndALastWeekday) {
    // 1 February 2026 is a Sunday, 7 February a Saturday.
    const QList<QDate> fromFirst = CalendarGrid::week(QDate(2026, 2, 1), sundayFirst);
    // The first weekday must open its own week, not close the one before; the check on 7 February
    // is the mirror case for the last weekday.
    ASSERT_EQ(fromFirst.size(), 7);
    EXPECT_EQ(fromFirst.first(), QDate(2026, 2, 1));
    const QList<QDate> toLast = CalendarGrid::week(QDate(2026, 2, 7), sundayFirst);
    EXPECT_EQ(toLast.last(), QDate(2026, 2, 7));
    // Monday first: a Sunday ends its week, across a month's end.
    const QList<QDate> mondayWeek = CalendarGrid::week(QDate(2026, 3, 1), mondayFirst);
    ASSERT_EQ(mondayWeek.size(), 7);
    EXPECT_EQ(mondayWeek.first(), QDate(2026, 2, 23));
    EXPECT_EQ(mondayWeek.last(), QDate(2026, 3, 1));
    expectConsecutive(mondayWeek);
}

TEST(CalendarGridHeadings, RotatedToTheFirstWeekdayAndAgreeingWithTheGrid) {
    EXPECT_EQ(CalendarGrid::weekdaySymbols(sundayFirst),
              (QStringList{u"Sun"_s, u"Mon"_s, u"Tue"_s, u"Wed"_s, u"Thu"_s, u"Fri"_s, u"Sat"_s}));
    EXPECT_EQ(CalendarGrid::weekdaySymbols(mondayFirst),
              (QStringList{u"Mon"_s, u"Tue"_s, u"Wed"_s, u"Thu"_s, u"Fri"_s, u"Sat"_s, u"Sun"_s}));
    // The German symbol comes with its full stop, so the text is the locale's own and not a name
    // cut to three letters.
    EXPECT_EQ(CalendarGrid::weekdaySymbols({2, u"de_DE"_s}).first(), u"Mo."_s);
    // Ties the headings to the grid: with Monday first, column 0 must hold dayOfWeek 1 and column
    // 6 dayOfWeek 7, or the days would stand under the wrong names.
    const QList<QDate> grid = CalendarGrid::days(QDate(2026, 2, 10), mondayFirst);
    for (int column = 0; column < 7; ++column) {
        EXPECT_EQ(grid[column].dayOfWeek(), column + 1) << "column " << column;
    }
}

TEST(CalendarGridDays, NoDaySkippedOrRepeatedAcrossClockChanges) {
    struct Case {
        const char* zone;
        QDate day;
        QDate change;
    };
    // Berlin sprang forward on 30 March 2025; in São Paulo 4 November 2018
    // began at 01:00, its midnight skipped.
    const Case cases[] = {{"Europe/Berlin", QDate(2025, 3, 15), QDate(2025, 3, 30)},
                          {"America/Sao_Paulo", QDate(2018, 11, 15), QDate(2018, 11, 4)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        // The zone is set anew for each case and has to stay in force until the end of the round,
        // because startOfDay and toLocalTime below read it.
        const testsupport::HostZone zone(c.zone);
        const QList<QDate> days = CalendarGrid::days(c.day, sundayFirst);
        ASSERT_EQ(days.size(), 42);
        expectConsecutive(days);
        EXPECT_TRUE(days.contains(c.change));
        // Each day's first instant lies on that day, the next day's later.
        for (const QDate day : days) {
            // startOfDay gives the first instant that exists on the day. Building the time from
            // 00:00 would name a moment that São Paulo skipped on 4 November 2018.
            const QDateTime begins = day.startOfDay();
            ASSERT_TRUE(begins.isValid()) << qPrintable(day.toString(Qt::ISODate));
            EXPECT_EQ(begins.toLocalTime().date(), day);
            EXPECT_EQ(day.addDays(1).startOfDay().toLocalTime().date(), day.addDays(1));
        }
        // The view makes this a comparison of the text; comparing the two bare pointers would not.
        // Berlin is left out because its clocks change at 2:00, so its day still begins at
        // midnight.
        if (QByteArrayView(c.zone) == "America/Sao_Paulo") {
            EXPECT_EQ(c.change.startOfDay().time(), QTime(1, 0)) << "the day began at 01:00";
        }
    }
}
