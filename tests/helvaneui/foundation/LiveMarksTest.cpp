// The logic of the live marks: the dot's ring, the sparkline's points and
// gaps, the check ring and the live counters.

#include "HelvaneUI/foundation/CheckRingLook.h"
#include "HelvaneUI/foundation/LiveCountItem.h"
#include "HelvaneUI/foundation/LiveDotPhase.h"
#include "HelvaneUI/foundation/SparklineGeometry.h"

#include <gtest/gtest.h>

namespace {

using Values = QList<std::optional<double>>;
// Stands for a missing value in the lists below, where it turns into an empty optional among the
// numbers.
constexpr auto gap = std::nullopt;

// Counts the moves, as each subpath starts with one. Two moves in a row leave a single element in
// a QPainterPath, so a lone value before a gap adds nothing to the count.
int subpaths(const QPainterPath& path) {
    int count = 0;
    for (int i = 0; i < path.elementCount(); ++i) {
        count += path.elementAt(i).type == QPainterPath::MoveToElement ? 1 : 0;
    }
    return count;
}

}  // namespace

TEST(LiveDot, RingPhaseScaleAndOpacity) {
    using namespace livedotphase;
    // The first flag has to be set and both others clear; either of the others stops the
    // animation.
    EXPECT_TRUE(animates(true, false, false));
    EXPECT_FALSE(animates(false, false, false));
    EXPECT_FALSE(animates(true, true, false));
    EXPECT_FALSE(animates(true, false, true));

    // Reduced motion or a static render without a clock: a still ring.
    const double still = phase(std::nullopt, false, 0.8);
    // The 0.8 handed in as the animation's value is ignored, because the dot does not pulse. At
    // 0.35 the ring's scale is 1 + 1.4 * 0.35 = 1.49 and its opacity 0.55 * (1 - 0.35) = 0.3575.
    EXPECT_DOUBLE_EQ(still, 0.35);
    EXPECT_NEAR(ringScale(still), 1.49, 1e-12);
    EXPECT_NEAR(ringOpacity(still), 0.3575, 1e-12);
    // The clock alone decides, also under reduced motion.
    const double clocked = phase(0.9, false, 0);
    // 0.9 s is half of the 1.8 s period, and the phase runs evenly with the clock. The eased form
    // is pulseAt, further down.
    EXPECT_DOUBLE_EQ(clocked, 0.5);
    EXPECT_NEAR(ringScale(clocked), 1.7, 1e-12);
    EXPECT_NEAR(ringOpacity(clocked), 0.275, 1e-12);
    EXPECT_NEAR(phase(2.7, true, 0), 0.5, 1e-12) << "the clock wraps every 1.8 s";
    // A pulsing dot follows its animation from the dot's size to 2.4 times it.
    EXPECT_DOUBLE_EQ(phase(std::nullopt, true, 0), 0);
    EXPECT_DOUBLE_EQ(ringScale(1), 2.4);
    EXPECT_DOUBLE_EQ(ringOpacity(1), 0);
    EXPECT_DOUBLE_EQ(ringOpacity(0), 0.55);
    // A pulse given by a clock eases out over each 1.8 s period.
    EXPECT_DOUBLE_EQ(pulseAt(0), 0);
    // Halfway through the period the cubic ease-out gives 1 - 0.5 * 0.5 * 0.5 = 0.875.
    EXPECT_NEAR(pulseAt(0.9), 0.875, 1e-12);
    EXPECT_NEAR(pulseAt(1.8 + 0.9), 0.875, 1e-12);
    // A time before zero wraps forward into the period: -0.9 s lands on 0.9 s. A plain remainder
    // would stay negative and give a phase below 0.
    EXPECT_NEAR(pulseAt(-0.9), 0.875, 1e-12);
}

TEST(Sparkline, PointsKeepTheirPlaceAndSpanSevenToNinetyThreePercent) {
    // The gap keeps its slot, so four entries stand 100 apart and the value 3 stays at x = 200.
    // Height runs from 93 for the smallest value up to 7 for the largest: 3 lies two thirds of the
    // way from 1 to 4, so y = 93 - 86 * 2 / 3, about 35.67.
    const auto points = SparklineGeometry::points({1, gap, 3, 4}, QSizeF(300, 100));
    ASSERT_EQ(points.size(), 4);
    EXPECT_EQ(points[0], QPointF(0, 93));
    EXPECT_EQ(points[1], std::nullopt);
    EXPECT_NEAR(points[2]->x(), 200, 1e-9);
    EXPECT_NEAR(points[2]->y(), 7 + 86.0 / 3, 1e-9);
    EXPECT_EQ(points[3], QPointF(300, 7));
}

TEST(Sparkline, LayersOfTypicalSeries) {
    const QSizeF size(300, 100);
    {
        SCOPED_TRACE("nothing to draw");
        for (const Values& values : {Values{}, Values{gap, gap}}) {
            const auto geometry = SparklineGeometry::of(values, size);
            EXPECT_TRUE(geometry.line.isEmpty());
            EXPECT_TRUE(geometry.fill.isEmpty());
            EXPECT_EQ(geometry.endDot, std::nullopt);
        }
    }
    {
        SCOPED_TRACE("one value: only the end dot at the left, 93 % down");
        const auto geometry = SparklineGeometry::of({5}, size);
        // The single element is a move, which paints nothing without a line after it. The path is
        // thus not empty, though no stroke shows.
        EXPECT_EQ(geometry.line.elementCount(), 1);
        EXPECT_TRUE(geometry.fill.isEmpty());
        EXPECT_EQ(geometry.endDot, QPointF(0, 93));
    }
    {
        SCOPED_TRACE("a gap splits line and fill; a lone value has neither");
        const auto geometry = SparklineGeometry::of({1, gap, 3, 4}, size);
        EXPECT_EQ(subpaths(geometry.line), 1) << "the lone first value starts no visible line";
        // The line climbs to the right, so the rectangle built from its two ends has a negative
        // height until it is normalized.
        EXPECT_EQ(geometry.line.boundingRect(), QRectF(QPointF(200, 7 + 86.0 / 3), QPointF(300, 7)).normalized());
        EXPECT_EQ(subpaths(geometry.fill), 1);
        // The fill reaches down to the bottom edge at 100, past the 93 where the lowest value
        // lies.
        EXPECT_EQ(geometry.fill.boundingRect(), QRectF(200, 7, 100, 93));
        EXPECT_EQ(geometry.endDot, QPointF(300, 7));
    }
    {
        SCOPED_TRACE("equal values lie flat on the lower line");
        const auto geometry = SparklineGeometry::of({2, 2, 2}, size);
        // With equal values the range is 0, so the height cannot come from dividing by it; the
        // points take the smallest value's place at 93.
        EXPECT_EQ(geometry.line.boundingRect(), QRectF(0, 93, 300, 0));
    }
    {
        SCOPED_TRACE("a trailing gap leaves the dot on the last present value");
        const auto geometry = SparklineGeometry::of({1, 2, gap}, size);
        EXPECT_EQ(geometry.endDot, QPointF(150, 7));
    }
}

TEST(CheckRing, ColoursRatiosAndLabels) {
    struct Case {
        int passed, total;
        double ratio;
        quint32 colour;
        const char* label;
    };
    // A total of 0 gives a ratio of 0 instead of a division by zero, and takes the colour of a low
    // ratio. Exactly one half still has that colour, while 0.6 has the middle one. More passed
    // than total is not clamped: 7 of 5 stays 1.4.
    const Case cases[] = {
        {0, 0, 0, 0xD08B8B, "0 of 0 checks"},   {3, 5, 0.6, 0xC9AA84, "3 of 5 checks"},
        {2, 4, 0.5, 0xD08B8B, "2 of 4 checks"}, {5, 5, 1, 0x8ABD9C, "5 of 5 checks"},
        {7, 5, 1.4, 0x8ABD9C, "7 of 5 checks"},
    };
    for (const Case& c : cases) {
        const CheckRingLook look = CheckRingLook::of(c.passed, c.total);
        EXPECT_DOUBLE_EQ(look.ratio, c.ratio) << c.label;
        // The mask drops the alpha byte, which rgb() sets to 0xFF, so the table can hold plain
        // six-digit colours.
        EXPECT_EQ(look.color.rgb() & 0xFFFFFF, c.colour) << c.label;
        EXPECT_EQ(look.accessibleLabel, c.label);
    }
}

TEST(LiveCounts, ItemsLabelsAndLiveness) {
    const Palette palette = Palette::dark();
    const auto idle = LiveCountItem::of(0, 2, 0, palette);
    // Working and ready keep their places even at a count of 0. The third item joins only for a
    // count above 0, so the -2 below adds none.
    ASSERT_EQ(idle.size(), 2);
    EXPECT_EQ(idle[0], (LiveCountItem{0, "working", QColor(138, 189, 156), false}));
    EXPECT_EQ(idle[1], (LiveCountItem{2, "ready", QColor(134, 168, 224), false}));
    // A working count above 0 makes its item live; the two ready in the list above do not make
    // theirs so.
    EXPECT_TRUE(LiveCountItem::of(4, 0, 0, palette)[0].live);
    const auto one = LiveCountItem::of(0, 0, 1, palette);
    ASSERT_EQ(one.size(), 3);
    EXPECT_EQ(one[2], (LiveCountItem{1, "needs you", palette.warning, false}));
    EXPECT_EQ(LiveCountItem::of(0, 0, 3, palette)[2].label, "need you");
    EXPECT_EQ(LiveCountItem::of(0, 0, -2, palette).size(), 2);
}
