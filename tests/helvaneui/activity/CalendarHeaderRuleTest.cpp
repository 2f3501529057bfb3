// The rule that places the calendar's title: beside the controls while the
// year's widest month and the year fit there, else on a row of its own over
// them, the year left out only where even the view's width cannot hold it
// beside the month; and the same rule with the texts measured in the
// header's fonts at every width the calendar takes.

#include "HelvaneUI/activity/CalendarHeaderLayout.h"
#include "HelvaneUI/activity/CalendarLooks.h"
#include "HelvaneUI/foundation/Fonts.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <iostream>

using namespace Qt::StringLiterals;

namespace {

struct FitCase {
    const char* name;
    double width, widestMonth, month, year;
    CalendarHeaderLayout fit;
};

// A picker 126 wide and steps 96 wide leave 520 - 126 - 96 - 2 x 8 - 6 =
// 276 beside them on a view 520 wide.
constexpr double picker = 126;
constexpr double steps = 96;

}  // namespace

TEST(CalendarHeaderRule, TheTitleStaysBesideTheControlsOnlyWhileTheWidestMonthAndTheYearFit) {
    const FitCase cases[] = {
        {"room for all", 520, 150, 80, 50, {false, true, 276, 290, 424}},
        {"just room", 520, 226, 226, 50, {false, true, 276, 290, 424}},
        {"a point short", 520, 227, 100, 50, {true, true, 520, 0, 424}},
        // The month shown is short, the year's widest is not: the header
        // keeps the shape it has in that month.
        {"a short month of a long year", 420, 150, 60, 50, {true, true, 420, 0, 324}},
        {"the month shown wider than the names given", 520, 100, 240, 50, {true, true, 520, 0, 424}},
        {"the year left out", 320, 300, 280, 50, {true, false, 320, 0, 224}},
        {"the year just fits the width", 320, 300, 270, 50, {true, true, 320, 0, 224}},
        {"a month wider than the view", 200, 260, 260, 50, {true, false, 200, 0, 104}},
        {"no width", -10, 100, 100, 50, {true, false, 0, 0, -96}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CalendarHeaderLayout fit =
            CalendarHeaderLayout::of(c.width, picker, steps, c.widestMonth, c.month, c.year);
        EXPECT_EQ(fit.controlsBelow, c.fit.controlsBelow);
        EXPECT_EQ(fit.showsYear, c.fit.showsYear);
        EXPECT_DOUBLE_EQ(fit.titleWidth, c.fit.titleWidth);
        EXPECT_DOUBLE_EQ(fit.pickerX, c.fit.pickerX);
        EXPECT_DOUBLE_EQ(fit.stepsX, c.fit.stepsX);
    }
}

TEST(CalendarHeaderRule, MeasuredTheMonthAndTheYearFitTheirRoomWholeAtEveryWidthTheCalendarTakes) {
    ASSERT_TRUE(Fonts::loadBundledFamily().ok());
    const QStringList months{u"January"_s, u"February"_s, u"March"_s,     u"April"_s,   u"May"_s,      u"June"_s,
                             u"July"_s,    u"August"_s,   u"September"_s, u"October"_s, u"November"_s, u"December"_s};
    const QFontMetricsF monthMetrics(CalendarLooks::monthFont());
    const QFontMetricsF yearMetrics(CalendarLooks::yearFont());
    for (const int width : {320, 360, 400, 420, 520, 640}) {
        for (const QString& month : months) {
            SCOPED_TRACE(width);
            SCOPED_TRACE(month.toStdString());
            const CalendarHeaderLayout fit =
                CalendarHeaderLayout::measured(width, picker, steps, months, month, u" 2025"_s);
            const double shown =
                monthMetrics.horizontalAdvance(month) + (fit.showsYear ? yearMetrics.horizontalAdvance(u" 2025"_s) : 0);
            EXPECT_LE(shown, fit.titleWidth) << "the title is cut";
            EXPECT_TRUE(fit.showsYear) << "a calendar this wide has room for the year";
            // One shape for the whole year at a width.
            EXPECT_EQ(fit.controlsBelow,
                      CalendarHeaderLayout::measured(width, picker, steps, months, u"May"_s, u" 2025"_s).controlsBelow);
        }
        std::cout << "[ figure ] header " << width << " wide: "
                  << (CalendarHeaderLayout::measured(width, picker, steps, months, u"May"_s, u" 2025"_s).controlsBelow
                          ? "controls below the title\n"
                          : "one row\n");
    }
}
