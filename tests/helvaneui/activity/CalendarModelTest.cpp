// The calendar view's logic: how the previous, next and Today controls and
// the host move the selected day and the anchor, the header's texts, which
// entries a day holds and in which order, the dots and flags of a day
// cell, the load line, the time texts, the pills and the bars, and Add and
// a row's tap with and without the host's callbacks.

#include "HelvaneUI/activity/CalendarModel.h"
#include "HelvaneUI/activity/CalendarLooks.h"
#include "HelvaneUI/activity/CalendarTexts.h"

#include "support/FakeClock.h"
#include "support/HostZone.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

#include "CalendarTestSupport.h"

using namespace Qt::StringLiterals;
using calendartest::local;
using State = CalendarItem::State;

namespace {

// Makes an entry with a title and an opaque colour that follow no state. The end, the note, the
// detail and the all-day flag keep their defaults, so a test that needs one sets it on the
// returned copy. The state and the name stay absent unless given, which is a case of its own: an
// entry without a state is neither open nor done.
CalendarItem entry(const char* id, QDateTime start, std::optional<State> state = std::nullopt,
                   std::optional<QString> who = std::nullopt) {
    CalendarItem item;
    item.id = QString::fromLatin1(id);
    item.start = std::move(start);
    item.title = u"Entry "_s + item.id;
    item.color = QColor(40, 120, 200);
    item.state = state;
    item.who = std::move(who);
    return item;
}

// Reduces entries to their ids in the order given, so that one comparison checks which entries a
// day holds and how they are sorted.
QStringList ids(const QList<CalendarItem>& items) {
    QStringList list;
    for (const CalendarItem& item : items) {
        list.append(item.id);
    }
    return list;
}

// In Berlin, in a United States English locale, with the clock at noon on
// 14 March 2025.
class Calendar : public ::testing::Test {
protected:
    // The members are built before this body runs, so the host's zone is already Berlin when noon
    // is turned into UTC. The locale is set here because a model built later in a test takes its
    // texts and its first weekday from the default locale.
    Calendar() {
        QLocale::setDefault(QLocale(u"en_US"_s));
        clock.setNow(local(2025, 3, 14, 12, 0).toUTC());
    }
    // The default locale belongs to the whole process, and some tests below set another one.
    // Putting the C locale back keeps that from reaching tests outside this fixture.
    ~Calendar() override { QLocale::setDefault(QLocale::c()); }

    // Declared ahead of the clock, so the zone is in place before the clock exists and outlives it
    // on the way down.
    testsupport::HostZone zone{"Europe/Berlin"};
    testsupport::FakeClock clock;
};

}  // namespace

// The year's text carries its own leading space, so a comparison with a bare "2025" would fail.
// The week and month flags must each be true in their own mode alone, and day mode has both false.
TEST_F(Calendar, TheTitleIsTheAnchorsMonthAndYearInEveryMode) {
    for (const CalendarMode mode : calendarmode::allCases) {
        CalendarModel model(local(2025, 3, 14), mode);
        EXPECT_EQ(model.monthTitle(), u"March"_s);
        EXPECT_EQ(model.yearRun(), u" 2025"_s);
        EXPECT_EQ(model.showsWeek(), mode == CalendarMode::week);
        EXPECT_EQ(model.showsMonth(), mode == CalendarMode::month);
    }
}

TEST_F(Calendar, DayModeStepsBackFromTheFirstOfMarchToTheLastOfFebruary) {
    CalendarModel model(local(2025, 3, 1, 9, 30), CalendarMode::day);
    QSignalSpy header(&model, &CalendarModel::headerChanged);
    // 2025 is no leap year, so one day back from 1 March is 28 February, with 9:30 kept.
    model.step(-1);
    EXPECT_EQ(model.selected(), local(2025, 2, 28, 9, 30));
    EXPECT_EQ(model.anchor(), model.selected());
    EXPECT_EQ(model.monthTitle(), u"February"_s);
    // The selected day and the anchor both move in this step, yet the header is told once. A
    // second signal would make the views read the same texts twice.
    EXPECT_EQ(header.count(), 1);
    // The grid's key is the number of the anchor's month, here 2 for February.
    EXPECT_EQ(model.gridKey(), 2);
}

TEST_F(Calendar, WeekModeStepsOneWeekAndTheAnchorFollows) {
    CalendarModel model(local(2025, 3, 26, 9, 0), CalendarMode::week);
    model.step(1);
    // The clocks go forward on 30 March, so the two dates are 167 hours apart, not 168. A step
    // that added seven times 24 hours would land on 10:00 and fail here.
    EXPECT_EQ(model.selected(), local(2025, 4, 2, 9, 0)) << "across the clock change, at the same wall time";
    EXPECT_EQ(model.anchor(), model.selected());
    const QList<CalendarModel::DayCell> week = model.weekCells();
    ASSERT_EQ(week.size(), 7);
    // 2 April is a Wednesday and the week starts on Sunday, so the strip runs from 30 March to 5
    // April. It spans two months, which is why the loop below can tell that no day is marked as
    // outside the month.
    EXPECT_EQ(week.first().day, QDate(2025, 3, 30));
    for (const CalendarModel::DayCell& cell : week) {
        EXPECT_TRUE(cell.inMonth) << "the strip dims no day";
    }
}

TEST_F(Calendar, MonthModeClampsToTheMonthsEndAndMovesEachDateFromItsOwnValue) {
    CalendarModel january(local(2026, 1, 31, 8, 0), CalendarMode::month);
    january.step(1);
    // 31 January plus a month has no day of its own in February 2026, so it is cut to the 28th,
    // with the time of day kept.
    EXPECT_EQ(january.selected(), local(2026, 2, 28, 8, 0));
    EXPECT_EQ(january.anchor(), local(2026, 2, 28, 8, 0));
    EXPECT_EQ(january.gridKey(), 2);
    // 1 February 2026 is a Sunday, so the grid starts with it and has no days of January in front.
    EXPECT_EQ(january.monthCells().first().day, QDate(2026, 2, 1));

    CalendarModel may(local(2025, 5, 20), CalendarMode::month);
    // Sets the two dates apart within one month, the anchor on the 20th and the selection on the
    // 10th. The step back must then give 20 and 10 April: copying one date to the other would lose
    // the difference.
    may.setSelected(local(2025, 5, 10));
    EXPECT_EQ(may.anchor(), local(2025, 5, 20)) << "a day in the anchor's month leaves it";
    may.step(-1);
    EXPECT_EQ(may.anchor(), local(2025, 4, 20));
    EXPECT_EQ(may.selected(), local(2025, 4, 10));
}

TEST_F(Calendar, TheHostMovingTheSelectionToAnotherMonthMovesTheAnchor) {
    CalendarModel model(local(2025, 3, 14), CalendarMode::month);
    QSignalSpy anchor(&model, &CalendarModel::anchorChanged);
    QSignalSpy grid(&model, &CalendarModel::gridChanged);
    model.setSelected(local(2025, 3, 20));
    // 20 March lies in the anchor's month, so the selection moves alone. 2 July does not, and then
    // the anchor takes the whole new date, not just its month.
    EXPECT_EQ(anchor.count(), 0);
    EXPECT_EQ(model.monthTitle(), u"March"_s);
    model.setSelected(local(2025, 7, 2));
    EXPECT_EQ(anchor.count(), 1);
    EXPECT_EQ(model.anchor(), local(2025, 7, 2));
    EXPECT_EQ(model.monthTitle(), u"July"_s);
    // Only a lower bound, since the selection and the anchor both change what the grid shows and
    // the number of signals for that is not part of the rule.
    EXPECT_GE(grid.count(), 1);
    // A change of year alone keeps the grid's identity.
    model.setSelected(local(2026, 7, 2));
    // The key holds the month alone: July 2025 and July 2026 both give 7. Whoever needs to hear of
    // a new year must listen to the grid's or the header's change and not to the key.
    EXPECT_EQ(model.gridKey(), 7);
    EXPECT_EQ(model.yearRun(), u" 2026"_s);
}

TEST_F(Calendar, TheGridsIdentityTellsOnlyOfANewMonth) {
    CalendarModel model(local(2025, 3, 14), CalendarMode::month);
    QSignalSpy identity(&model, &CalendarModel::gridKeyChanged);
    QSignalSpy grid(&model, &CalendarModel::gridChanged);
    // A day of the month shown, new entries, a new year: the grid redraws
    // in place.
    model.selectDay(QDate(2025, 3, 20));
    // The new entry is on 21 March, not on the selected day, and still counts as a change of the
    // grid, because the cells draw dots for every day they show.
    model.setItems({entry("a", local(2025, 3, 21, 9, 0))});
    model.setSelected(local(2026, 3, 2));
    // One signal for each of the three changes above. The key stays 3 through all of them, as
    // March 2026 has the same month number as March 2025, and turns to 4 only with the selection
    // of 2 April.
    EXPECT_EQ(grid.count(), 3);
    EXPECT_EQ(identity.count(), 0);
    model.selectDay(QDate(2026, 4, 2));
    EXPECT_EQ(identity.count(), 1);
}

namespace {

// One key press on a fresh month grid and the state expected after it. The name goes into the
// trace, so a failure tells which row it came from.
struct KeyCase {
    const char* name;
    QDate from;
    int key;
    Qt::KeyboardModifiers modifiers;
    // What the press returns: true when the model used the key, false when it is left for others
    // to handle. In the rows with false the keyboard's day stays where it was.
    bool taken;
    QDate keyDay;
    // The month the grid then shows, and the day then selected.
    int gridMonth;
    QDate selected;
};

}  // namespace

TEST_F(Calendar, ArrowKeysMoveTheKeyboardsDayAcrossMonthsAndReturnEnterOrSpaceSelectIt) {
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const KeyCase cases[] = {
        {"right a day", QDate(2025, 3, 14), Qt::Key_Right, none, true, QDate(2025, 3, 15), 3, QDate(2025, 3, 14)},
        {"left a day", QDate(2025, 3, 14), Qt::Key_Left, none, true, QDate(2025, 3, 13), 3, QDate(2025, 3, 14)},
        {"down a week", QDate(2025, 3, 14), Qt::Key_Down, none, true, QDate(2025, 3, 21), 3, QDate(2025, 3, 14)},
        {"up a week", QDate(2025, 3, 14), Qt::Key_Up, none, true, QDate(2025, 3, 7), 3, QDate(2025, 3, 14)},
        {"left off the first", QDate(2025, 3, 1), Qt::Key_Left, none, true, QDate(2025, 2, 28), 2, QDate(2025, 3, 1)},
        {"right off the last", QDate(2025, 3, 31), Qt::Key_Right, none, true, QDate(2025, 4, 1), 4, QDate(2025, 3, 31)},
        {"down into the next month", QDate(2025, 3, 28), Qt::Key_Down, none, true, QDate(2025, 4, 4), 4,
         QDate(2025, 3, 28)},
        {"up into the last year", QDate(2025, 1, 5), Qt::Key_Up, none, true, QDate(2024, 12, 29), 12,
         QDate(2025, 1, 5)},
        {"the keypad's arrow", QDate(2025, 3, 14), Qt::Key_Right, Qt::KeypadModifier, true, QDate(2025, 3, 15), 3,
         QDate(2025, 3, 14)},
        {"return selects", QDate(2025, 3, 14), Qt::Key_Return, none, true, QDate(2025, 3, 14), 3, QDate(2025, 3, 14)},
        {"ctrl+right is left to others", QDate(2025, 3, 14), Qt::Key_Right, Qt::ControlModifier, false,
         QDate(2025, 3, 14), 3, QDate(2025, 3, 14)},
        {"shift+down is left to others", QDate(2025, 3, 14), Qt::Key_Down, Qt::ShiftModifier, false, QDate(2025, 3, 14),
         3, QDate(2025, 3, 14)},
        {"a letter is left to others", QDate(2025, 3, 14), Qt::Key_A, none, false, QDate(2025, 3, 14), 3,
         QDate(2025, 3, 14)},
        {"home to the week's first day", QDate(2025, 3, 14), Qt::Key_Home, none, true, QDate(2025, 3, 9), 3,
         QDate(2025, 3, 14)},
        {"end to the week's last day", QDate(2025, 3, 14), Qt::Key_End, none, true, QDate(2025, 3, 15), 3,
         QDate(2025, 3, 14)},
        {"home into the last month", QDate(2025, 3, 1), Qt::Key_Home, none, true, QDate(2025, 2, 23), 2,
         QDate(2025, 3, 1)},
        {"page up is left to others", QDate(2025, 3, 14), Qt::Key_PageUp, none, false, QDate(2025, 3, 14), 3,
         QDate(2025, 3, 14)},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new model for each row, so no press builds on the one before. The selection starts at
        // the beginning of the day, which lets the check below compare it with the row's date at
        // the same moment.
        CalendarModel model(c.from.startOfDay(), CalendarMode::month);
        QSignalSpy selected(&model, &CalendarModel::selectedChanged);
        EXPECT_EQ(model.pressKey(c.key, int(c.modifiers)), c.taken);
        EXPECT_EQ(model.keyDay(), c.keyDay);
        // The grid follows the keyboard's day, not the selection. Left from 1 March shows February
        // with 28 February under the keyboard, while 1 March stays selected.
        EXPECT_EQ(model.gridKey(), c.gridMonth);
        EXPECT_EQ(model.selected(), c.selected.startOfDay());
        EXPECT_EQ(selected.count(), 0) << "only a chosen day is selected";
        // The keyboard's day stands in the grid shown, in its month.
        ASSERT_GE(model.keyRow(), 0);
        // The cells are one flat list of weeks, so row and column make the index. For 14 March
        // 2025 that is 2 x 7 + 5 = 19, and 19 days after the grid's first cell, 23 February, is 14
        // March. The row is checked first because a negative one would index outside the list.
        const CalendarModel::DayCell cell = model.monthCells()[model.keyRow() * 7 + model.keyColumn()];
        EXPECT_EQ(cell.day, c.keyDay);
        EXPECT_TRUE(cell.inMonth);
        EXPECT_EQ(model.keyDayLabel(), cell.accessibleLabel);
    }

    // Return, Enter and Space each select the keyboard's day as a click
    // does, and the host hears it.
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Space)}) {
        SCOPED_TRACE(key);
        // Right goes from 31 March to 1 April and Down from there to 8 April. Choosing it selects
        // the start of that day: the 15:00 of the old selection is not carried over.
        CalendarModel model(local(2025, 3, 31, 15, 0), CalendarMode::month);
        QSignalSpy selected(&model, &CalendarModel::selectedChanged);
        model.pressKey(Qt::Key_Right, Qt::NoModifier);
        model.pressKey(Qt::Key_Down, Qt::NoModifier);
        EXPECT_TRUE(model.pressKey(key, Qt::NoModifier));
        EXPECT_EQ(model.selected(), QDate(2025, 4, 8).startOfDay());
        EXPECT_EQ(model.gridKey(), 4);
        // One signal for three presses, the one that chose the day. The two moves before it are
        // silent to the host.
        EXPECT_EQ(selected.count(), 1);
    }
}

namespace {

// One key press on a fresh week strip. It needs no expected month or selection, since the loop
// checks for every row that nothing was selected and that the month grid's own keyboard day did
// not move.
struct StripKeyCase {
    const char* name;
    QDate from;
    int key;
    Qt::KeyboardModifiers modifiers;
    bool taken;
    QDate keyDay;
};

}  // namespace

// The week strip takes the month grid's keys within its seven days: the
// keyboard's day never leaves the week shown, Up and Down are left to
// others, and only a chosen day is selected.
TEST_F(Calendar, TheWeekStripsKeysMoveItsDayWithinTheWeekAndChooseIt) {
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    // The week of Friday 14 March 2025 runs from Sunday 9 to Saturday 15.
    const StripKeyCase cases[] = {
        {"right a day", QDate(2025, 3, 14), Qt::Key_Right, none, true, QDate(2025, 3, 15)},
        {"left a day", QDate(2025, 3, 14), Qt::Key_Left, none, true, QDate(2025, 3, 13)},
        {"right stays on the week's last day", QDate(2025, 3, 15), Qt::Key_Right, none, true, QDate(2025, 3, 15)},
        {"left stays on the week's first day", QDate(2025, 3, 9), Qt::Key_Left, none, true, QDate(2025, 3, 9)},
        {"home", QDate(2025, 3, 12), Qt::Key_Home, none, true, QDate(2025, 3, 9)},
        {"end", QDate(2025, 3, 12), Qt::Key_End, none, true, QDate(2025, 3, 15)},
        {"end across a month's end", QDate(2025, 3, 30), Qt::Key_End, none, true, QDate(2025, 4, 5)},
        {"the keypad's arrow", QDate(2025, 3, 14), Qt::Key_Left, Qt::KeypadModifier, true, QDate(2025, 3, 13)},
        {"up is left to others", QDate(2025, 3, 14), Qt::Key_Up, none, false, QDate(2025, 3, 14)},
        {"down is left to others", QDate(2025, 3, 14), Qt::Key_Down, none, false, QDate(2025, 3, 14)},
        {"shift+end is left to others", QDate(2025, 3, 14), Qt::Key_End, Qt::ShiftModifier, false, QDate(2025, 3, 14)},
        {"a letter is left to others", QDate(2025, 3, 14), Qt::Key_A, none, false, QDate(2025, 3, 14)},
    };
    for (const StripKeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        CalendarModel model(c.from.startOfDay(), CalendarMode::week);
        QSignalSpy selected(&model, &CalendarModel::selectedChanged);
        // The result tells whether the key was used, not whether the day moved: Right on Saturday
        // 15 March returns true and stays on the 15th. Returning false at the week's ends would
        // hand the key on to others there.
        EXPECT_EQ(model.pressStripKey(c.key, int(c.modifiers)), c.taken);
        EXPECT_EQ(model.stripKeyDay(), c.keyDay);
        EXPECT_EQ(selected.count(), 0) << "only a chosen day is selected";
        ASSERT_GE(model.stripKeyColumn(), 0);
        // The strip is a single row, so the column is the index by itself. It is checked against
        // zero first, for the list must not be read at a negative place.
        const CalendarModel::DayCell cell = model.weekCells()[model.stripKeyColumn()];
        EXPECT_EQ(cell.day, c.keyDay);
        EXPECT_EQ(model.stripKeyDayLabel(), cell.accessibleLabel);
        // The strip and the month grid each hold a keyboard day of their own, and a press in one
        // must not shift the other.
        EXPECT_EQ(model.keyDay(), c.from) << "the grid's keyboard day stays";
    }

    // Return, Enter and Space each select the strip's day, and the host
    // hears it; the strip then stands on the new selection's week.
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Space)}) {
        SCOPED_TRACE(key);
        // 30 March is the Sunday that starts its week, so two presses of Right reach 1 April and
        // stay inside the strip, which ends on 5 April. The month changes on the way without
        // ending the movement.
        CalendarModel model(local(2025, 3, 30, 15, 0), CalendarMode::week);
        QSignalSpy selected(&model, &CalendarModel::selectedChanged);
        QSignalSpy strip(&model, &CalendarModel::stripKeyDayChanged);
        model.pressStripKey(Qt::Key_Right, Qt::NoModifier);
        model.pressStripKey(Qt::Key_Right, Qt::NoModifier);
        // Counted before the day is chosen, so it covers the two moves alone.
        EXPECT_EQ(strip.count(), 2);
        EXPECT_TRUE(model.pressStripKey(key, Qt::NoModifier));
        EXPECT_EQ(model.selected(), QDate(2025, 4, 1).startOfDay());
        EXPECT_EQ(model.stripKeyDay(), QDate(2025, 4, 1));
        EXPECT_EQ(selected.count(), 1);
    }

    // A click, the host or the previous and next controls put the strip's
    // keyboard on the selected day.
    CalendarModel model(local(2025, 3, 14), CalendarMode::week);
    // Home puts the keyboard on Sunday 9 March, away from the selection, so the click on the 11th
    // has something to bring back.
    model.pressStripKey(Qt::Key_Home, Qt::NoModifier);
    model.selectDay(QDate(2025, 3, 11));
    EXPECT_EQ(model.stripKeyDay(), QDate(2025, 3, 11));
    model.pressStripKey(Qt::Key_End, Qt::NoModifier);
    model.step(1);
    // End had moved the keyboard to 15 March, but the step counts from the selected 11th, so both
    // stand on 18 March. Counting from the keyboard's day would give the 22nd.
    EXPECT_EQ(model.stripKeyDay(), QDate(2025, 3, 18));
    // 18 March is a Tuesday, and the columns count from Sunday as 0.
    EXPECT_EQ(model.stripKeyColumn(), 2);
}

TEST_F(Calendar, TheKeyboardsDayFollowsTheSelectionAndStaysInTheMonthShown) {
    CalendarModel model(local(2025, 3, 14), CalendarMode::month);
    // Friday 14 March 2025 in a grid that starts on Sunday 23 February.
    EXPECT_EQ(model.keyDay(), QDate(2025, 3, 14));
    // 14 March is 19 days after the grid's first cell, which is two full weeks and five days.
    EXPECT_EQ(model.keyRow(), 2);
    EXPECT_EQ(model.keyColumn(), 5);
    QSignalSpy key(&model, &CalendarModel::keyDayChanged);
    model.pressKey(Qt::Key_Right, Qt::NoModifier);
    EXPECT_EQ(key.count(), 1);
    EXPECT_EQ(model.keyColumn(), 6);
    // A click or the host selecting a day puts the keyboard on it.
    model.selectDay(QDate(2025, 3, 3));
    EXPECT_EQ(model.keyDay(), QDate(2025, 3, 3));
    // The next control turns both to April; so does the keyboard's day.
    model.step(1);
    // The step moves the selection from 3 March to 3 April, and the keyboard's day goes along with
    // it.
    EXPECT_EQ(model.keyDay(), QDate(2025, 4, 3));
    // The keyboard in another month, then the selection's month again: the
    // keyboard's day comes to the selected day.
    model.pressKey(Qt::Key_Up, Qt::NoModifier);
    // A week up from 3 April is 27 March, so the grid turns back to March while 3 April stays
    // selected. The grid and the selection now show different months, which the next step depends
    // on.
    EXPECT_EQ(model.gridKey(), 3);
    EXPECT_EQ(model.keyDay(), QDate(2025, 3, 27));
    // The next control turns the grid from the month shown back to the
    // selection's month, and leaves the selection there.
    model.step(1);
    // The step counts from the month shown, March, and so arrives in April. Counted from the
    // selection it would skip to May.
    EXPECT_EQ(model.gridKey(), 4);
    EXPECT_EQ(model.selected(), QDate(2025, 4, 3).startOfDay());
    EXPECT_EQ(model.keyDay(), QDate(2025, 4, 3));
    // Today.
    model.showToday();
    EXPECT_EQ(model.keyDay(), QDate(2025, 3, 14));
}

TEST_F(Calendar, TodaySetsBothDatesToNowEvenInTheMonthShown) {
    CalendarModel model(local(2025, 3, 2), CalendarMode::month);
    model.showToday();
    // The selection becomes the clock's exact moment, noon, not the start of the day. The anchor
    // takes it too, although 2 and 14 March share a month, where a selection set by the host would
    // leave the anchor alone.
    EXPECT_EQ(model.selected(), clock.now());
    EXPECT_EQ(model.anchor(), clock.now());
    model.setMode(CalendarMode::day);
    model.step(1);
    model.showToday();
    EXPECT_EQ(model.selected(), clock.now());
}

TEST_F(Calendar, TheModePickerSetsTheModeAndMarksOnlyTheCurrentSegment) {
    CalendarModel model(local(2025, 3, 14), CalendarMode::day);
    QSignalSpy mode(&model, &CalendarModel::modeChanged);
    model.selectMode(u"week"_s);
    EXPECT_EQ(model.mode(), CalendarMode::week);
    // Neither call may send a signal: the first names the mode already set, and the second, with
    // its capital letter, names no mode at all and is ignored. The count therefore stays at the
    // one real change.
    model.selectMode(u"week"_s);
    model.selectMode(u"Week"_s);
    EXPECT_EQ(mode.count(), 1);
    const QVariantList segments = model.segments();
    ASSERT_EQ(segments.size(), 3);
    const QStringList labels = {u"Day"_s, u"Week"_s, u"Month"_s};
    for (int index = 0; index < 3; ++index) {
        const QVariantMap segment = segments[index].toMap();
        EXPECT_EQ(segment[u"label"_s].toString(), labels[index]);
        // Exactly one segment may be marked, the one at the index that the current segment also
        // reports.
        EXPECT_EQ(segment[u"current"_s].toBool(), index == 1);
    }
    EXPECT_EQ(model.currentSegment(), 1);
    const Palette dark = Palette::dark();
    EXPECT_EQ(CalendarLooks::segmentLabelColour(true, dark), QColor(0, 0, 0));
    EXPECT_EQ(CalendarLooks::segmentLabelColour(false, dark), dark.secondary);
}

TEST_F(Calendar, TheHeaderLineShowsTheNamedPartsInTheLocalesOrder) {
    CalendarModel model(local(2025, 3, 14), CalendarMode::month);
    // The parts say what to show and not where: month, weekday, day still reads "Friday, March
    // 14", as the locale orders it.
    model.setHeaderParts({u"month"_s, u"weekday"_s, u"day"_s});
    EXPECT_EQ(model.headerLine(), u"Friday, March 14"_s);
    // A part given twice shows once, so the repeated year adds nothing to the line.
    model.setHeaderParts({u"weekday"_s, u"day"_s, u"month"_s, u"year"_s, u"year"_s});
    EXPECT_EQ(model.headerLine(), u"Friday, March 14, 2025"_s);
    // Names match by exact case. An unknown one is dropped, and with no part left the line is
    // empty instead of falling back to a full date.
    model.setHeaderParts({u"Day"_s});
    EXPECT_EQ(model.headerLine(), QString()) << "\"Day\" is not a part";
}

TEST_F(Calendar, ADayHoldsTheEntriesThatStartOnItInStartOrderEqualStartsAsGiven) {
    CalendarModel model(local(2025, 3, 3), CalendarMode::month);
    // Runs past midnight into 4 March, so a test by overlap would list it on both days. It must
    // count on 3 March alone.
    CalendarItem overnight = entry("night", local(2025, 3, 3, 23, 30));
    overnight.end = local(2025, 3, 4, 1, 0);
    CalendarItem allDay = entry("allday", local(2025, 3, 3, 0, 0));
    allDay.allDay = true;
    // The starts are 00:00, 07:00, twice 09:00 and 23:30. The ids b and a are given against the
    // alphabet, so the result shows that equal starts keep their given order; a sort that is not
    // stable, or one that falls back on the id, could swap them.
    model.setItems({entry("b", local(2025, 3, 3, 9, 0)), overnight, entry("a", local(2025, 3, 3, 9, 0)),
                    entry("early", local(2025, 3, 3, 7, 0)), allDay, entry("other", local(2025, 3, 5, 9, 0))});
    EXPECT_EQ(ids(model.itemsOn(QDate(2025, 3, 3))),
              (QStringList{u"allday"_s, u"early"_s, u"b"_s, u"a"_s, u"night"_s}));
    EXPECT_TRUE(model.itemsOn(QDate(2025, 3, 4)).isEmpty()) << "an entry belongs to its start day only";
    EXPECT_EQ(model.rows().size(), 5);
    EXPECT_EQ(model.dayCell(QDate(2025, 3, 4), true).dots.size(), 0);
    model.selectDay(QDate(2025, 3, 5));
    EXPECT_EQ(model.rows().size(), 1) << "the agenda lists the selected day alone";
}

TEST_F(Calendar, DaysKeepTheirEntriesAcrossClockChanges) {
    struct Case {
        const char* zone;
        QDate change;
    };
    // Berlin sprang forward on 30 March 2025; São Paulo's 4 November 2018
    // began at 01:00.
    const Case cases[] = {{"Europe/Berlin", QDate(2025, 3, 30)}, {"America/Sao_Paulo", QDate(2018, 11, 4)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        // Stands ahead of the model in the loop's body, so the model is built, used and destroyed
        // while this zone is set.
        const testsupport::HostZone changed(c.zone);
        const QDate before = c.change.addDays(-1);
        const QDate after = c.change.addDays(1);
        CalendarModel model(c.change.startOfDay(), CalendarMode::month);
        // The start of the day is the first moment that exists on it, 01:00 on São Paulo's 4
        // November 2018. Built from midnight instead, the day's lower bound would be a time that
        // never occurred there. The entries at 23:30 and 23:59 test the bounds from the other
        // side.
        model.setItems({entry("eve", QDateTime(before, QTime(23, 30))), entry("first", c.change.startOfDay()),
                        entry("late", QDateTime(c.change, QTime(23, 59))), entry("next", after.startOfDay())});
        EXPECT_EQ(ids(model.itemsOn(before)), QStringList{u"eve"_s});
        EXPECT_EQ(ids(model.itemsOn(c.change)), (QStringList{u"first"_s, u"late"_s}));
        EXPECT_EQ(ids(model.itemsOn(after)), QStringList{u"next"_s});
        const QList<CalendarModel::DayCell> grid = model.monthCells();
        ASSERT_EQ(grid.size(), 42);
        for (qsizetype index = 1; index < grid.size(); ++index) {
            // Each cell must be the calendar day after the one before. Cells reached by adding 24
            // hours could skip or repeat a date where a day lasts 23 or 25 hours.
            EXPECT_EQ(grid[index - 1].day.daysTo(grid[index].day), 1);
        }
        model.setMode(CalendarMode::day);
        model.step(1);
        EXPECT_EQ(model.selected().toLocalTime().date(), after) << "no day skipped";
        // Two steps back from the day after cross the changed day and end on the day before it, so
        // the change is passed in both directions.
        model.step(-1);
        model.step(-1);
        EXPECT_EQ(model.selected().toLocalTime().date(), before) << "none repeated";
    }
}

TEST_F(Calendar, FiveEntriesShowThreeDotsLateBlockedThenPlanned) {
    CalendarModel model(local(2025, 3, 10), CalendarMode::month);
    CalendarItem planned = entry("planned", local(2025, 3, 10, 8, 0), State::planned);
    planned.color = QColor(1, 2, 3);
    // Given in start order, with the late and blocked entries behind the planned and done ones, so
    // dots taken in order of time would come out differently.
    model.setItems({planned, entry("done", local(2025, 3, 10, 9, 0), State::done),
                    entry("late", local(2025, 3, 10, 10, 0), State::late), entry("none", local(2025, 3, 10, 11, 0)),
                    entry("blocked", local(2025, 3, 10, 12, 0), State::blocked)});
    const CalendarModel::DayCell cell = model.dayCell(QDate(2025, 3, 10), true);
    // Late and blocked show their fixed colours and planned shows the entry's own, which is why
    // that one was given a colour to recognise. The done entry and the one without a state fall
    // outside the three places.
    EXPECT_EQ(cell.dots, (QList<QColor>{CalendarLooks::red(), CalendarLooks::orange(), QColor(1, 2, 3)}));
    // The label counts all the day's entries, not the three dots drawn.
    EXPECT_EQ(cell.accessibleLabel, u"Monday, March 10, 2025, 5 items"_s);
    EXPECT_EQ(CalendarModel::dotRank(std::nullopt), 9);
    EXPECT_EQ(CalendarModel::dotRank(State::waiting), 3);
}

TEST_F(Calendar, TodayAndTheSelectedDayAreMarkedAndLabelledForAccessibility) {
    CalendarModel model(local(2025, 3, 20), CalendarMode::month);
    model.setItems({entry("one", local(2025, 3, 20, 9, 0))});
    const CalendarModel::DayCell today = model.dayCell(QDate(2025, 3, 14), true);
    EXPECT_TRUE(today.isToday);
    EXPECT_FALSE(today.isSelected);
    // A day without entries has the date alone as its label, with no count of zero.
    EXPECT_EQ(today.accessibleLabel, u"Friday, March 14, 2025"_s);
    const CalendarModel::DayCell selected = model.dayCell(QDate(2025, 3, 20), true);
    EXPECT_TRUE(selected.isSelected);
    EXPECT_FALSE(selected.isToday);
    EXPECT_EQ(selected.accessibleLabel, u"Thursday, March 20, 2025, 1 items"_s);
    const QList<CalendarModel::DayCell> grid = model.monthCells();
    ASSERT_EQ(grid.size(), 42);
    EXPECT_FALSE(grid.first().inMonth) << "23 February";
    // The grid starts on 23 February, so its first six cells belong to February and the seventh is
    // 1 March.
    EXPECT_TRUE(grid[6].inMonth) << "1 March";
    // Today's cell: black on red, never the ring, even when selected.
    model.showToday();
    // The third row's sixth cell is 14 March. After the call above it is both today and the
    // selected day, the one case where the two marks compete.
    const QVariantMap cell = model.gridRows()[2].toList()[5].toMap();
    EXPECT_EQ(cell[u"day"_s].toString(), u"2025-03-14"_s);
    EXPECT_TRUE(cell[u"today"_s].toBool());
    EXPECT_TRUE(cell[u"bold"_s].toBool());
    EXPECT_FALSE(cell[u"ring"_s].toBool());
    const Palette dark = Palette::dark();
    EXPECT_EQ(CalendarLooks::dayNumberColour(true, true, dark), QColor(0, 0, 0));
    EXPECT_EQ(CalendarLooks::dayNumberColour(false, true, dark), dark.primary);
    // A day outside the month takes the muted colour at 60 percent of that colour's own opacity.
    // The comparison is loose because a colour stores its alpha in whole steps.
    EXPECT_NEAR(CalendarLooks::dayNumberColour(false, false, dark).alphaF(), dark.muted.alphaF() * 0.6, 0.01);
}

TEST_F(Calendar, TheLoadLineCountsOpenEntriesPerNameInFirstOrder) {
    const QList<CalendarItem> items = {
        entry("1", local(2025, 3, 14, 8, 0), State::planned, u"Ada"_s),
        entry("2", local(2025, 3, 14, 9, 0), State::running, u"Bo"_s),
        entry("3", local(2025, 3, 14, 10, 0), State::late, u"Ada"_s),
        entry("4", local(2025, 3, 14, 11, 0), State::done, u"Ada"_s),
        entry("5", local(2025, 3, 14, 12, 0), std::nullopt, u"Bo"_s),
        entry("6", local(2025, 3, 14, 13, 0), State::planned),
    };
    // Ada has a planned and a late entry and Bo a running one. Ada's done entry, Bo's without a
    // state and the planned one without a name are all left out.
    EXPECT_EQ(CalendarModel::loadLine(items), u"Ada 2 · Bo 1"_s);
    // Names are compared by exact case, so "ada" and "Ada" are two people, listed in the order
    // they first appear.
    EXPECT_EQ(CalendarModel::loadLine({entry("a", local(2025, 3, 14), State::planned, u"ada"_s),
                                       entry("b", local(2025, 3, 14), State::planned, u"Ada"_s)}),
              u"ada 1 · Ada 1"_s);
    // With nobody to count there is no line at all, which is told apart from an empty text.
    EXPECT_EQ(CalendarModel::loadLine({entry("d", local(2025, 3, 14), State::done, u"Ada"_s),
                                       entry("n", local(2025, 3, 14), std::nullopt, u"Bo"_s)}),
              std::nullopt);
    CalendarModel model(local(2025, 3, 14), CalendarMode::day);
    model.setItems(items);
    EXPECT_EQ(model.loadLineText(), u"Ada 2 · Bo 1"_s);
}

TEST_F(Calendar, TimeTextsAllDayAStartAndRangesEvenReversed) {
    CalendarItem item = entry("t", local(2025, 3, 14, 9, 30));
    // The locale data puts a narrow no-break space, U+202F, before AM and PM. An ordinary space in
    // the expected text would not match.
    EXPECT_EQ(CalendarModel::timeText(item, u"en_US"_s), u"9:30\u202fAM"_s);
    item.end = local(2025, 3, 14, 10, 15);
    EXPECT_EQ(CalendarModel::timeText(item, u"en_US"_s), u"9:30\u202fAM–10:15\u202fAM"_s);
    // An end before the start is shown as it is held, neither swapped nor dropped.
    item.end = local(2025, 3, 14, 8, 0);
    EXPECT_EQ(CalendarModel::timeText(item, u"en_US"_s), u"9:30\u202fAM–8:00\u202fAM"_s);
    EXPECT_EQ(CalendarModel::timeText(item, u"de_DE"_s), u"09:30–08:00"_s);
    // The start and the end are still set, and the all-day flag takes precedence over both.
    item.allDay = true;
    EXPECT_EQ(CalendarModel::timeText(item, u"en_US"_s), u"All day"_s);
}

TEST_F(Calendar, DayTitlesAndTimesUnderRealIcuInThreeLocales) {
    struct Case {
        const char* locale;
        const char* title;
        const char* time;
        const char* firstHeading;
    };
    const Case cases[] = {
        {"en_US", "Monday, January 5", "2:05\u202fPM", "SUN"},
        {"en_GB", "Monday, 5 January", "14:05", "MON"},
        {"de_DE", "Montag, 5. Januar", "14:05", "MO."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        // Has to come before the model is built, as the model takes its locale from the default.
        // The locale decides the word order, the 12 or 24 hour clock and which weekday heads the
        // first column.
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        CalendarModel model(local(2026, 1, 5, 14, 5), CalendarMode::month);
        EXPECT_EQ(model.calendar().locale, QString::fromLatin1(c.locale));
        EXPECT_EQ(model.dayTitle(), QString::fromUtf8(c.title));
        // The expected texts hold characters outside Latin-1, such as the narrow space before PM,
        // so they are read as UTF-8.
        EXPECT_EQ(calendartexts::time(local(2026, 1, 5, 14, 5), model.calendar().locale), QString::fromUtf8(c.time));
        EXPECT_EQ(model.weekdayHeadings().first(), QString::fromUtf8(c.firstHeading));
    }
}

TEST_F(Calendar, AChangeOfLocaleIsHeardAndTheViewsAreTold) {
    CalendarModel model(local(2026, 2, 10), CalendarMode::month);
    EXPECT_EQ(model.monthCells().first().day, QDate(2026, 2, 1));
    QSignalSpy grid(&model, &CalendarModel::gridChanged);
    QLocale::setDefault(QLocale(u"en_GB"_s));
    QEvent change(QEvent::LocaleChange);
    // Setting the default locale does not by itself bring this event about, so the test sends it
    // to the application object. Sending delivers it before the call returns, so the checks below
    // need no event loop, and the event may live on the stack.
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    EXPECT_EQ(model.calendar().firstWeekday, 2);
    // 1 February 2026 is a Sunday, the last column of a week that starts on Monday, so the grid
    // now begins with six days of January.
    EXPECT_EQ(model.monthCells().first().day, QDate(2026, 1, 26)) << "Monday first";
    EXPECT_GE(grid.count(), 1);
}

TEST_F(Calendar, ThePillTableAndTheRowsBarsAndColours) {
    const Palette dark = Palette::dark();
    struct Case {
        State state;
        const char* label;
        const char* marker;
        QColor colour;
        double fill;
    };
    const Case cases[] = {
        {State::planned, "Planned", "", dark.secondary, 0.08},
        {State::running, "Running", "dot", QColor(255, 255, 255), 0.14},
        {State::done, "Done", "checkmark", QColor(74, 222, 128), 0.14},
        {State::late, "Late", "", QColor(255, 105, 97), 0.14},
        {State::blocked, "Blocked", "", QColor(255, 159, 10), 0.14},
        {State::waiting, "Waiting", "", QColor(255, 159, 10), 0.14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const CalendarLooks::Pill pill = CalendarLooks::pill(c.state);
        EXPECT_EQ(pill.label, QString::fromLatin1(c.label));
        EXPECT_EQ(pill.marker, QString::fromLatin1(c.marker));
        EXPECT_DOUBLE_EQ(pill.fillOpacity, c.fill);
        EXPECT_EQ(CalendarLooks::pillColour(c.state, dark), c.colour);
        const QVariantMap look = CalendarLooks::pillLook(CalendarItem::stateName(c.state), dark);
        // The fill is the state's colour with its own opacity multiplied by the pill's, not
        // replaced by it. That matters where the colour itself is not opaque.
        EXPECT_NEAR(look[u"fill"_s].value<QColor>().alphaF(), c.colour.alphaF() * c.fill, 0.01);
    }
    EXPECT_EQ(CalendarLooks::noteColour(u"late"_s, dark), CalendarLooks::red());
    EXPECT_EQ(CalendarLooks::noteColour(u"waiting"_s, dark), CalendarLooks::orange());
    EXPECT_EQ(CalendarLooks::noteColour(u"blocked"_s, dark), CalendarLooks::orange());
    // Only late, waiting and blocked colour a note. Done, and an empty name for an entry without a
    // state, get the muted colour.
    EXPECT_EQ(CalendarLooks::noteColour(u"done"_s, dark), dark.muted);
    EXPECT_EQ(CalendarLooks::noteColour(QString(), dark), dark.muted);
    EXPECT_EQ(CalendarLooks::rowTitleColour(true, dark), dark.secondary);

    CalendarItem plain = entry("p", local(2025, 3, 14, 9, 0), State::done);
    plain.detail = u"Atlas"_s;
    EXPECT_EQ(CalendarModel::barHeight(plain), 30) << "a detail leaves the bar short";
    // Being done fades the bar to 40 percent of the entry's colour. Once the state is planned,
    // below, the bar has the full colour again.
    EXPECT_NEAR(CalendarLooks::barColour(plain).alphaF(), 0.4, 0.01);
    plain.note = u"moved"_s;
    // The note is what makes the bar taller, 44 against 30, since the detail shares the line with
    // the time, as the row further down shows.
    EXPECT_EQ(CalendarModel::barHeight(plain), 44);
    plain.state = State::planned;
    EXPECT_EQ(CalendarLooks::barColour(plain), plain.color);

    CalendarModel model(local(2025, 3, 14), CalendarMode::day);
    CalendarItem owned = entry("o", local(2025, 3, 14, 9, 0), State::running, u"Ada's AI"_s);
    owned.provider = ProviderKind::claude;
    owned.detail = u"Atlas"_s;
    model.setItems({owned});
    const QVariantMap row = model.rows().first().toMap();
    EXPECT_EQ(row[u"timeLine"_s].toString(), u"9:00\u202fAM · Atlas"_s);
    EXPECT_EQ(row[u"provider"_s].toString(), u"claude"_s);
    EXPECT_TRUE(row[u"running"_s].toBool());
    EXPECT_FALSE(row[u"hasNote"_s].toBool());
}

TEST_F(Calendar, AddAndARowCallTheHostOnlyWhenItGaveCallbacks) {
    CalendarModel model(local(2025, 3, 14, 16, 45), CalendarMode::day);
    model.setItems({entry("x", local(2025, 3, 14, 9, 0)), entry("y", local(2025, 3, 14, 10, 0))});
    EXPECT_FALSE(model.canAdd());
    EXPECT_FALSE(model.canOpen());
    // Without callbacks both calls must do nothing, even though row 0 exists.
    model.add();
    model.open(0);
    QList<QDateTime> added;
    QStringList opened;
    model.setOnAdd([&](const QDateTime& day) { added.append(day); });
    model.setOnOpen([&](const CalendarItem& item) { opened.append(item.id); });
    EXPECT_TRUE(model.canAdd());
    model.add();
    model.open(1);
    // The selected day has two rows, so 2 is one past the end and -1 lies before the start. Both
    // are ignored, which leaves y as the only entry opened.
    model.open(2);
    model.open(-1);
    // The host gets the selection with its 16:45, not the start of the day.
    EXPECT_EQ(added, (QList<QDateTime>{local(2025, 3, 14, 16, 45)})) << "the selected date as held";
    EXPECT_EQ(opened, (QStringList{u"y"_s}));
    model.setItems({});
    EXPECT_TRUE(model.dayIsEmpty());
    EXPECT_TRUE(model.rows().isEmpty());
}
