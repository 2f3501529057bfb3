// The looks of the charts, the metric card, the before and after view, the
// collaboration graph and the technical details, without QML.

#include "HelvaneUI/results/ResultViewLooks.h"
#include "HelvaneKit/following/BrandAssetRegistry.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/results/BeforeAfterLook.h"
#include "HelvaneUI/results/ChartBlockLook.h"
#include "HelvaneUI/results/ChartResultLook.h"
#include "HelvaneUI/results/CollaborationGraphLook.h"
#include "HelvaneUI/results/DiagnosticsDisclosureLook.h"
#include "HelvaneUI/results/GraphLayout.h"
#include "HelvaneUI/results/MetricResultLook.h"
#include "HelvaneUI/results/SeriesChartGeometry.h"
#include "HelvaneUI/results/WholeNumber.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

using Point = SeriesData::Point;

// Supplies the fixed title, unit and source on which the chart tests build their expected strings:
// "Signups, users. " in a spoken summary, "users" beside the header and "Finance export" in the
// footer. A change to one of these literals has to be carried into those expectations.
SeriesData series(QList<Point> points, SeriesData::Style style = SeriesData::Style::bar) {
    return SeriesData(u"Signups"_s, u"users"_s, style, std::move(points), u"medium"_s, u"Finance export"_s);
}

TEST(WholeNumber, DropsTheFractionTowardZeroAndNeverFails) {
    // Each row pairs a double with its exact text. The text is compared, not a number, so a sign
    // on zero or a different exponent format would fail.
    struct Case {
        double value;
        QString text;
    };
    // Values that fit a signed 64-bit integer lose their fraction and print in full; the others
    // keep a short general form. The two rows of magnitude 2^63 mark that border: -2^63 is the
    // smallest such integer and prints all its digits, while +2^63 is one above the largest and
    // becomes "9.22337e+18". Converting it to an integer without a range check would be undefined
    // behaviour in C++. -0.5 must give "0", not "-0".
    const QList<Case> cases = {
        {12.7, u"12"_s},
        {-2.9, u"-2"_s},
        {-0.5, u"0"_s},
        {2.9, u"2"_s},
        {1e300, u"1e+300"_s},
        {-1e300, u"-1e+300"_s},
        {9223372036854775808.0, u"9.22337e+18"_s},
        {-9223372036854775808.0, u"-9223372036854775808"_s},
        {std::numeric_limits<double>::quiet_NaN(), u"nan"_s},
        {std::numeric_limits<double>::infinity(), u"inf"_s},
        {-std::numeric_limits<double>::infinity(), u"-inf"_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wholeNumber(c.value), c.text) << c.value;
    }
}

TEST(ChartSummaries, SpeakEveryPointInPayloadOrder) {
    // The middle point has no value. It must still be spoken, as "no data" in its own place, so
    // that a listener hears as many entries as the chart has slots.
    const SeriesData signups =
        series({Point(u"Mon"_s, 12.7, {}), Point(u"Tue"_s, std::nullopt, {}), Point(u"Wed"_s, 3.0, {})});
    EXPECT_EQ(ChartBlockLook::of(signups, false).summary, u"Signups, users. Mon: 12, Tue: no data, Wed: 3"_s);
    // The two looks phrase the same points differently. The block names the unit and puts a colon
    // after each label; the result look leaves the unit out and puts its only colon after the
    // title.
    SeriesData visits = signups;
    visits.title = u"Visits"_s;
    EXPECT_EQ(ChartResultLook::of(visits).summary, u"Visits: Mon 12, Tue no data, Wed 3"_s);
    // With no points the prefix stands alone, trailing space included, because nothing trims the
    // joined text.
    EXPECT_EQ(ChartBlockLook::of(series({}), false).summary, u"Signups, users. "_s);
    EXPECT_EQ(ChartResultLook::of(series({})).summary, u"Signups: "_s);
    // A NaN is a value that is present, so it is spoken as "nan"; "no data" is kept for a point
    // whose optional is empty. The other points show the same rounding as wholeNumber: -2.9
    // becomes -2 and -0.5 becomes 0.
    const SeriesData odd = series({Point(u"a"_s, -2.9, {}), Point(u"b"_s, -0.5, {}), Point(u"c"_s, 1e300, {}),
                                   Point(u"d"_s, std::numeric_limits<double>::quiet_NaN(), {})});
    EXPECT_EQ(ChartBlockLook::of(odd, false).summary, u"Signups, users. a: -2, b: 0, c: 1e+300, d: nan"_s);
    EXPECT_EQ(ChartResultLook::of(odd).summary, u"Signups: a -2, b 0, c 1e+300, d nan"_s);
}

TEST(ChartBlockLook, HeaderAxisFooterTableAndHeights) {
    struct AxisCase {
        QString yLabel;
        QString unit;
        QString title;
    };
    // Three cases of the axis title: without a label the unit stands alone; a label equal to the
    // unit apart from letter case is shown once, in the label's spelling; any other label is
    // followed by the unit in brackets.
    for (const AxisCase& c : QList<AxisCase>{
             {QString(), u"ms"_s, u"ms"_s}, {u"MS"_s, u"ms"_s, u"MS"_s}, {u"Latency"_s, u"ms"_s, u"Latency (ms)"_s}}) {
        SeriesData data = series({});
        data.yLabel = c.yLabel;
        data.unit = c.unit;
        EXPECT_EQ(ChartBlockLook::axisTitleOf(data), c.title);
    }
    // Two separate gaps, Tue and Thu, show that the footer lists every missing label in point
    // order and takes the warning colour. The table still has four rows, since a gap gets a row
    // reading "no data".
    SeriesData data = series({Point(u"Mon"_s, 12.7, {}), Point(u"Tue"_s, std::nullopt, {}), Point(u"Wed"_s, 3.0, {}),
                              Point(u"Thu"_s, std::nullopt, {})});
    ChartBlockLook look = ChartBlockLook::of(data, false);
    EXPECT_EQ(look.trailing, u"users"_s);
    EXPECT_EQ(look.footer, u"Finance export · no data: Tue, Thu"_s);
    EXPECT_EQ(look.footerColour, ResultColour::warning);
    // The size is asserted, not just expected, because the lines below index into the table and
    // would read past its end if it were shorter.
    ASSERT_EQ(look.table.size(), 4);
    EXPECT_EQ(look.table[0].x, u"Mon"_s);
    EXPECT_EQ(look.table[0].value, u"12 users"_s);
    EXPECT_EQ(look.table[1].value, u"no data"_s);
    EXPECT_EQ(look.showTable, u"Show as table"_s);
    EXPECT_EQ(look.hideTable, u"Hide table"_s);
    EXPECT_TRUE(look.showsToggle);
    EXPECT_TRUE(look.annotations);
    EXPECT_EQ(look.chartHeight, 150);
    // The same data object is reused with a date range, which goes in front of the unit, and with
    // a single point that has a value. With no gap left, the footer shrinks to the source and
    // returns to the muted colour.
    data.dateRange = u"Q1 2025"_s;
    data.points = {Point(u"Mon"_s, 1.0, {})};
    look = ChartBlockLook::of(data, true);
    EXPECT_EQ(look.trailing, u"Q1 2025 · users"_s);
    EXPECT_EQ(look.footer, u"Finance export"_s);
    EXPECT_EQ(look.footerColour, ResultColour::muted);
    EXPECT_EQ(look.chartHeight, 60);
    EXPECT_FALSE(look.showsToggle);
    EXPECT_FALSE(look.annotations);
    EXPECT_EQ(ChartResultLook::height, 120);
    // The two mark colours differ by one in each channel and both are pinned exactly, so merging
    // them into a single constant would break one of these lines.
    EXPECT_EQ(ChartBlockLook::markColour(), QColor(169, 169, 177));
    EXPECT_EQ(ChartResultLook::markColour(), QColor(170, 170, 178));
}

// Lays out a chart in a fixed 320 by 150 area with value annotations on. An empty optional stands
// for a gap, and straight segments are the default, which the test that counts "L" commands relies
// on.
SeriesChartGeometry geometryOf(const QList<std::optional<double>>& values, SeriesData::Style style,
                               SeriesChartGeometry::Line line = SeriesChartGeometry::Line::straight) {
    QList<Point> points;
    for (const std::optional<double>& value : values) {
        // The size is read before the point is added, so labels run P0, P1, P2 and stay distinct,
        // gaps included.
        points.append(Point(u"P%1"_s.arg(points.size()), value, {}));
    }
    SeriesChartGeometry::Options options;
    options.width = 320;
    options.height = 150;
    options.labelFont = Fonts::font(10);
    options.annotations = true;
    options.annotationFont = Fonts::font(9.5);
    options.line = line;
    return SeriesChartGeometry::of(series(points, style), options);
}

TEST(SeriesChartGeometry, TicksCoverZeroAndEveryValueInRoundSteps) {
    // The low and high of a case are bounds the axis must cover, not the exact ends it must have:
    // for {4, 4, 4} the axis must reach down to 0 and up to at least 4, and may go further.
    struct Case {
        QList<std::optional<double>> values;
        double low;
        double high;
    };
    // The awkward inputs are equal values and a single value, whose own spread is zero, and 1e12
    // beside 5, where a step fitted to the small value would give a huge number of ticks. All must
    // stay within 2 to 8 ticks.
    const QList<Case> cases = {
        {{0.0, 12.7}, 0, 12.7}, {{-3.0, 8.0}, -3, 8}, {{4.0, 4.0, 4.0}, 0, 4}, {{7.0}, 0, 7}, {{1e12, 5.0}, 0, 1e12},
    };
    for (const Case& c : cases) {
        const SeriesChartGeometry geometry = geometryOf(c.values, SeriesData::Style::bar);
        EXPECT_LE(geometry.low, c.low) << c.high;
        EXPECT_GE(geometry.high, c.high) << c.high;
        // Two ticks are required before first() and last() are called, which must not be used on
        // an empty list.
        ASSERT_GE(geometry.ticks.size(), 2) << c.high;
        EXPECT_LE(geometry.ticks.size(), 8) << c.high;
        // Ticks run up the plot, bottom first, the lowest on its bottom edge.
        EXPECT_NEAR(geometry.ticks.first().y, geometry.plot.bottom(), 1e-6);
        // The top tick lies on the upper edge, so the axis ends at a tick value and not somewhere
        // between two.
        EXPECT_NEAR(geometry.ticks.last().y, geometry.plot.top(), 1e-6);
        // Every value gets a bar, even the 0.0 of the first case, so here the bars line up one to
        // one with the values.
        EXPECT_EQ(geometry.bars.size(), c.values.size());
        for (const QRectF& bar : geometry.bars) {
            EXPECT_GE(bar.top(), geometry.plot.top() - 1e-6);
            EXPECT_LE(bar.bottom(), geometry.plot.bottom() + 1e-6);
        }
    }
}

TEST(SeriesChartGeometry, ALowChartKeepsItsTickLabelsApart) {
    SeriesChartGeometry::Options options;
    options.width = 320;
    options.height = 60;
    options.labelFont = Fonts::font(10);
    const SeriesChartGeometry low =
        SeriesChartGeometry::of(series({Point(u"a"_s, 8.0, {}), Point(u"b"_s, 10.0, {})}), options);
    // The least distance is measured from the font in use, so the test holds whichever font the
    // machine resolves.
    const double labelHeight = QFontMetricsF(options.labelFont).height();
    ASSERT_GE(low.ticks.size(), 2);
    // Screen y grows downward while ticks run upward, so the earlier tick has the larger y and the
    // difference is positive. If ticks were stored top first, every comparison would fail.
    for (qsizetype i = 1; i < low.ticks.size(); ++i) {
        EXPECT_GE(low.ticks[i - 1].y - low.ticks[i].y, labelHeight - 1e-6);
    }
    // Both values, 8 and 10, are well above zero, yet the axis starts at 0: bars cut off at 8
    // would misstate their proportion.
    EXPECT_EQ(low.ticks.first().label, u"0"_s);
}

TEST(SeriesChartGeometry, GapsKeepTheirSlotAndNonFiniteValuesAreLeftOut) {
    const SeriesChartGeometry geometry =
        geometryOf({12.7, std::nullopt, std::numeric_limits<double>::infinity(), 3.0}, SeriesData::Style::bar);
    // Only the finite values, 12.7 and 3.0, get bars, so an index into bars is not an index into
    // the points: bars[1] belongs to the fourth point.
    ASSERT_EQ(geometry.bars.size(), 2);
    // All four points share the width, drawn or not. The slot with index 3 therefore has its
    // centre at 3.5 bands from the left edge; closing up the gaps would move that bar to another
    // place.
    const double band = geometry.plot.width() / 4;
    EXPECT_NEAR(geometry.bars[1].center().x(), geometry.plot.left() + band * 3.5, 1e-6) << "the fourth slot";
    EXPECT_NEAR(geometry.bars[0].width(), band * SeriesChartGeometry::barShare, 1e-6);
    ASSERT_EQ(geometry.annotations.size(), 2);
    EXPECT_EQ(geometry.annotations[0].text, u"12"_s);
    // The axis labels keep all four slots, although only two bars and two annotations are drawn.
    EXPECT_EQ(geometry.labels.size(), 4);
    // Three points joined by two "L" segments mean that the line runs across the gap from 1.0 to
    // 3.0. A line broken at the gap would have only one segment, from 3.0 to 2.0.
    const SeriesChartGeometry line = geometryOf({1.0, std::nullopt, 3.0, 2.0}, SeriesData::Style::line);
    EXPECT_TRUE(line.bars.isEmpty());
    EXPECT_EQ(line.linePoints.size(), 3);
    EXPECT_EQ(line.linePath.count(u'L'), 2) << "straight segments";
}

TEST(SeriesChartGeometry, TheMonotoneCurveNeverLeavesTheRangeOfItsNeighbours) {
    // The heights cover a fall, a level stretch from 20 to 20, and a turn at 0 before the rise to
    // 90. A plain smooth curve tends to overshoot at just such places.
    const QList<QPointF> points{{0, 100}, {10, 20}, {20, 20}, {30, 0}, {40, 90}};
    const QString path = SeriesChartGeometry::monotonePath(points);
    EXPECT_TRUE(path.startsWith(u"M 0.00 100.00"_s));
    EXPECT_EQ(path.count(u'C'), 4);
    // Every control point lies between the two ends of its segment.
    const QStringList parts = path.split(u' ', Qt::SkipEmptyParts);
    // Counts the curves met so far, which gives the pair of points each one joins. It moves on
    // only after a "C", so the tokens skipped above leave it alone.
    int segment = 0;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (parts[i] != u"C"_s) {
            continue;
        }
        const double fromY = points[segment].y();
        const double toY = points[segment + 1].y();
        // After "C" come x1 y1 x2 y2 x y, so offsets 2 and 4 are the heights of the two control
        // points. A cubic curve stays within the hull of its ends and controls, so checking these
        // is enough to bound the whole segment. The offsets depend on spaces between all tokens.
        for (const int control : {2, 4}) {
            const double y = parts[i + control].toDouble();
            EXPECT_GE(y, std::min(fromY, toY) - 1e-6) << segment;
            EXPECT_LE(y, std::max(fromY, toY) + 1e-6) << segment;
        }
        ++segment;
    }
    // Two points leave nothing to smooth, so the path is a plain line.
    EXPECT_EQ(SeriesChartGeometry::monotonePath({{0, 1}, {5, 2}}), u"M 0.00 1.00 L 5.00 2.00"_s);
}

TEST(MetricResultLook, DeltaOnlyWhenGivenAndDigitsOfEqualWidth) {
    const MetricResultLook with = MetricResultLook::of(MetricData(u"Spend"_s, u"$48.20"_s, u"+$3.10"_s, u"AWS"_s));
    EXPECT_EQ(with.delta, u"+$3.10"_s);
    EXPECT_EQ(with.accessibleName, u"Spend\n$48.20\n+$3.10\nAWS"_s);
    // A missing delta adds no line to the spoken name, but the empty last field still brings its
    // separator, so the name ends in a line break.
    const MetricResultLook without = MetricResultLook::of(MetricData(u"Spend"_s, u"$48.20"_s, std::nullopt, {}));
    EXPECT_FALSE(without.delta);
    EXPECT_EQ(without.accessibleName, u"Spend\n$48.20\n"_s);
    EXPECT_EQ(with.valueFont.family(), Fonts::tabularFamily());
    EXPECT_EQ(with.valueFont.pixelSize(), 28);
}

TEST(BeforeAfterLook, StepsSpeakTheShareShowingBefore) {
    EXPECT_EQ(BeforeAfterLook::spokenValue(BeforeAfterLook::initialSplit), u"50 percent before"_s);
    QStringList up;
    double split = BeforeAfterLook::initialSplit;
    for (int i = 0; i < 6; ++i) {
        split = BeforeAfterLook::stepped(split, true);
        up << BeforeAfterLook::spokenValue(split);
    }
    // Each step adds a tenth, and the spoken percentage drops its fraction. In binary the sums
    // fall just short of 0.9 and 1.0, hence 89 and 99 instead of 90 and 100; the sixth step is
    // held at 1. mid(3) compares only the fourth to sixth steps.
    EXPECT_EQ(up.mid(3), QStringList({u"89 percent before"_s, u"99 percent before"_s, u"100 percent before"_s}));
    QStringList down;
    split = BeforeAfterLook::initialSplit;
    // Going down, the repeated subtraction lands on or just above each tenth, so dropping the
    // fraction gives round numbers, and the fifth step reads 0. section() keeps the text before
    // the first space, the number alone.
    for (int i = 0; i < 5; ++i) {
        split = BeforeAfterLook::stepped(split, false);
        down << BeforeAfterLook::spokenValue(split).section(u' ', 0, 0);
    }
    EXPECT_EQ(down, QStringList({u"40"_s, u"30"_s, u"20"_s, u"10"_s, u"0"_s}));
    // A position outside the view is held at its edge: -40 gives 0, and 450 of 300, which would be
    // 1.5, gives 1. Inside, it is a plain share: 75 / 300 = 0.25.
    EXPECT_EQ(BeforeAfterLook::splitAt(-40, 300), 0);
    EXPECT_EQ(BeforeAfterLook::splitAt(450, 300), 1);
    EXPECT_EQ(BeforeAfterLook::splitAt(75, 300), 0.25);
    EXPECT_EQ(BeforeAfterLook::splitAt(0.5, 0), 0.5) << "a width under 1 divides by 1";
}

TEST(BeforeAfterLook, CutsCaptionsAndCheckColours) {
    // The lengths are chosen around the cuts: a twelve-letter id is shortened to eight characters
    // and a five-letter one stays whole, while the forty-character hash is shortened to seven in
    // the footer.
    BeforeAfterData data(u"abcdefghijkl"_s, u"abcde"_s, u"390×844"_s, u"0123456789abcdef0123456789abcdef01234567"_s,
                         u"iPhone"_s, true, 3, 3);
    BeforeAfterLook look = BeforeAfterLook::of(data);
    EXPECT_EQ(look.before.caption, u"artifact abcdefgh"_s);
    EXPECT_EQ(look.after.caption, u"artifact abcde"_s);
    EXPECT_TRUE(look.before.leading);
    EXPECT_FALSE(look.after.leading);
    EXPECT_EQ(look.before.fill, QColor(26, 26, 29));
    EXPECT_EQ(look.after.fill, QColor(32, 32, 36));
    EXPECT_EQ(look.footer, u"iPhone · 390×844 · 0123456 · emulated"_s);
    EXPECT_EQ(look.checks, u"3/3 checks"_s);
    // A hash shorter than the cut is shown as it is, without padding.
    data.commitSha = u"abcd"_s;
    data.emulated = false;
    data.beforeArtifactId.reset();
    data.afterArtifactId.reset();
    look = BeforeAfterLook::of(data);
    EXPECT_EQ(look.footer, u"iPhone · 390×844 · abcd · real device"_s);
    EXPECT_EQ(look.before.caption, u"Screenshot artifact not available"_s);
    EXPECT_EQ(look.after.caption, u"Screenshot artifact not available"_s);
    struct Case {
        qint64 passed;
        qint64 total;
        ResultColour colour;
    };
    // Success requires the two counts to be equal. More passes than checks, 4 of 3, is a warning
    // as much as 2 of 3, while 0 of 0 counts as success.
    for (const Case& c : QList<Case>{{3, 3, ResultColour::success},
                                     {2, 3, ResultColour::warning},
                                     {4, 3, ResultColour::warning},
                                     {0, 0, ResultColour::success}}) {
        data.checksPassed = c.passed;
        data.checksTotal = c.total;
        EXPECT_EQ(BeforeAfterLook::of(data).checksColour, c.colour) << c.passed << "/" << c.total;
    }
}

using Node = CollaborationGraph::Node;
using Edge = CollaborationGraph::Edge;

// Derives the label and sublabel from the id, so "a" gives "A" and "does a"; the expected lines
// and summaries below are built on this.
Node node(const QString& id, std::optional<TaskState> state = std::nullopt,
          std::optional<ProviderKind> provider = std::nullopt) {
    return Node(id, id.toUpper(), u"does "_s + id, provider, state);
}

// Reduces a layout to its ids, layer by layer. Empty layers are kept as empty lists, because some
// graphs below are expected to have one in front.
QList<QStringList> layerIds(const GraphLayout& layout) {
    QList<QStringList> ids;
    for (const auto& layer : layout.layers) {
        QStringList names;
        for (const Node& n : layer) {
            names << n.id;
        }
        ids << names;
    }
    return ids;
}

TEST(GraphLayout, LayersHeightsWidthsAndPlaces) {
    const CollaborationGraph abc({node(u"a"_s), node(u"b"_s), node(u"c"_s)},
                                 {Edge(u"a"_s, u"c"_s), Edge(u"b"_s, u"c"_s)});
    const GraphLayout layout = GraphLayout::of(abc);
    EXPECT_EQ(layerIds(layout), QList<QStringList>({{u"a"_s, u"b"_s}, {u"c"_s}}));
    // The taller layer has two cards at 56 each, so the height is 112. Their centres are at 28 and
    // 84, and the single card of the other layer is centred at 56.
    EXPECT_EQ(layout.height, 112);
    EXPECT_EQ(layout.cardWidth(300), 124);
    // The outer cards touch the sides of the area: half of 124 is 62, so the first column is
    // centred at 62 and the last at 300 - 62 = 238.
    const QHash<QString, QPointF> places = layout.positions(300, 124);
    EXPECT_EQ(places.value(u"a"_s), QPointF(62, 28));
    EXPECT_EQ(places.value(u"b"_s), QPointF(62, 84));
    EXPECT_EQ(places.value(u"c"_s), QPointF(238, 56));
    const QList<GraphLayout::Edge> edges = layout.edges(abc, places, 124);
    ASSERT_EQ(edges.size(), 2);
    // An edge leaves the right side of its source, 62 + 62 = 124, and enters the left side of its
    // target, 238 - 62 = 176. Both controls sit at the middle x, 150, each at the height of its
    // own end, so the curve starts and ends level.
    EXPECT_EQ(edges[0].from, QPointF(124, 28));
    EXPECT_EQ(edges[0].firstControl, QPointF(150, 28));
    EXPECT_EQ(edges[0].secondControl, QPointF(150, 56));
    EXPECT_EQ(edges[0].to, QPointF(176, 56));

    const GraphLayout empty = GraphLayout::of({});
    EXPECT_EQ(layerIds(empty), QList<QStringList>({{}}));
    EXPECT_EQ(empty.height, 60);
    const GraphLayout one = GraphLayout::of(CollaborationGraph({node(u"x"_s)}, {}));
    EXPECT_EQ(one.cardWidth(100), 100);
    // A lone card is centred at y 30, half of the least height of 60, and not at 28, half of a
    // single row.
    EXPECT_EQ(one.positions(100, 100).value(u"x"_s), QPointF(50, 30));
    const GraphLayout three = GraphLayout::of(
        CollaborationGraph({node(u"a"_s), node(u"b"_s), node(u"c"_s)}, {Edge(u"a"_s, u"b"_s), Edge(u"b"_s, u"c"_s)}));
    EXPECT_EQ(three.cardWidth(20), 0) << "a narrow area gives no width, never a negative one";
}

TEST(GraphLayout, CyclesSelfEdgesMissingSourcesAndSharedIds) {
    // A cycle has no natural start, so the order of the nodes decides: the one listed first ends
    // in the second layer. Reversing the list reverses the layers, and the layout must finish in
    // both cases.
    const QList<Edge> cycle{Edge(u"A"_s, u"B"_s), Edge(u"B"_s, u"A"_s)};
    EXPECT_EQ(layerIds(GraphLayout::of(CollaborationGraph({node(u"A"_s), node(u"B"_s)}, cycle))),
              QList<QStringList>({{u"B"_s}, {u"A"_s}}));
    EXPECT_EQ(layerIds(GraphLayout::of(CollaborationGraph({node(u"B"_s), node(u"A"_s)}, cycle))),
              QList<QStringList>({{u"A"_s}, {u"B"_s}}));
    // An edge from a node to itself pushes that node one layer on, leaving the first layer empty.
    EXPECT_EQ(layerIds(GraphLayout::of(CollaborationGraph({node(u"s"_s)}, {Edge(u"s"_s, u"s"_s)}))),
              QList<QStringList>({{}, {u"s"_s}}));
    const CollaborationGraph missing({node(u"t"_s)}, {Edge(u"ghost"_s, u"t"_s)});
    const GraphLayout fromGhost = GraphLayout::of(missing);
    EXPECT_EQ(layerIds(fromGhost), QList<QStringList>({{}, {u"t"_s}}));
    const QHash<QString, QPointF> places = fromGhost.positions(300, fromGhost.cardWidth(300));
    // contains() is needed here: value() on a missing key would return the point (0, 0), which
    // looks like a real place. The edge from the unknown source is then dropped, as it has no
    // starting point.
    EXPECT_FALSE(places.contains(u"ghost"_s));
    EXPECT_TRUE(fromGhost.edges(missing, places, 100).isEmpty());
    // Places are keyed by id, so of two nodes with the same id only one place survives. Both cards
    // are still made, and both take that place.
    CollaborationGraph twins({node(u"d"_s), node(u"d"_s)}, {});
    twins.nodes[1].label = u"Second"_s;
    const GraphLayout shared = GraphLayout::of(twins);
    EXPECT_EQ(layerIds(shared), QList<QStringList>({{u"d"_s, u"d"_s}}));
    EXPECT_EQ(shared.positions(200, 124).value(u"d"_s), QPointF(100, 84)) << "the later one's place";
    const CollaborationGraphLook look = CollaborationGraphLook::of(twins, 200);
    ASSERT_EQ(look.cards.size(), 2);
    EXPECT_EQ(look.cards[0].centre, look.cards[1].centre);
}

TEST(CollaborationGraphLook, CardsLinesAndSummary) {
    const CollaborationGraph graph({node(u"a"_s, TaskState::running, ProviderKind::claude), node(u"b"_s)},
                                   {Edge(u"a"_s, u"b"_s)});
    const CollaborationGraphLook look = CollaborationGraphLook::of(graph, 300);
    EXPECT_EQ(look.title, u"Who is doing what"_s);
    ASSERT_EQ(look.cards.size(), 2);
    EXPECT_EQ(look.cards[0].detail, u"Working"_s) << "the state in place of the sublabel";
    EXPECT_EQ(look.cards[1].detail, u"does b"_s);
    EXPECT_EQ(look.cards[0].mark, BrandAssetRegistry::asset(ProviderKind::claude).fallbackGlyph);
    const quint32 accent = BrandAssetRegistry::asset(ProviderKind::claude).accentHex;
    // rgb() carries an opaque alpha in its top byte and the registry's accent does not, so the
    // mask removes it before the comparison.
    EXPECT_EQ(look.cards[0].markColour.rgb() & 0xFFFFFF, accent);
    EXPECT_FALSE(look.cards[1].mark);
    // The text lines carry both the sublabel and the state, although the card shows only one of
    // them; the summary leaves the state out.
    EXPECT_EQ(look.lines, QStringList({u"A — does a · Working"_s, u"B — does b"_s}));
    EXPECT_EQ(look.summary, u"A, does a; B, does b"_s);
    EXPECT_TRUE(look.edgePath.startsWith(u"M "_s));
    EXPECT_EQ(look.edgePath.count(u'C'), 1);
    EXPECT_EQ(CollaborationGraphLook::edgeColour(), QColor(74, 74, 80));
    EXPECT_TRUE(CollaborationGraphLook::of({}, 300).summary.isEmpty());
}

TEST(DiagnosticsDisclosureLook, OpenTurnsTheChevronAndShowsTheLines) {
    // The two lines are equal on purpose: both must appear, so repeated lines may not be merged.
    const DiagnosticsData data({u"one"_s, u"one"_s}, false);
    EXPECT_EQ(DiagnosticsDisclosureLook::of(data, false).turn, 0);
    EXPECT_EQ(DiagnosticsDisclosureLook::of(data, true).turn, 90);
    EXPECT_EQ(DiagnosticsDisclosureLook::of(data, true).lines, u"one\none"_s);
    EXPECT_EQ(DiagnosticsDisclosureLook::of(data, true).title, u"Technical details"_s);
    EXPECT_FALSE(DiagnosticsDisclosureLook::of(data, true).truncatedNote);
    // Truncation is reported even when no line is left. The lines are then unset rather than an
    // empty string, so the note can appear by itself.
    const DiagnosticsDisclosureLook emptyCut = DiagnosticsDisclosureLook::of(DiagnosticsData({}, true), true);
    EXPECT_FALSE(emptyCut.lines);
    EXPECT_EQ(emptyCut.truncatedNote, u"… truncated"_s);
    const DiagnosticsDisclosureLook empty = DiagnosticsDisclosureLook::of(DiagnosticsData({}, false), true);
    EXPECT_FALSE(empty.lines);
    EXPECT_FALSE(empty.truncatedNote);
    EXPECT_EQ(DiagnosticsDisclosureLook::panelFill(), QColor(13, 13, 14));
}

// Gives the relative luminance used for contrast ratios, from 0 for black to 1 for white. Each
// channel is made linear before the weighted sum, and alpha is ignored, so the result is
// meaningful only for opaque colours.
double luminance(const QColor& colour) {
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

// The lighter colour always goes on top, so the order of the arguments does not matter. Equal
// colours give 1, and black with white gives 1.05 / 0.05 = 21.
double contrast(const QColor& a, const QColor& b) {
    const double x = luminance(a);
    const double y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

TEST(ResultViewLooks, TextOnTheFixedDarkPanelsStaysReadableUnderBothPalettes) {
    for (const Palette& palette : {Palette::dark(), Palette::light()}) {
        // One line together with the truncation flag, in the open state, gives the panel both
        // kinds of text whose colours are checked below.
        const QVariantMap details =
            ResultViewLooks::diagnostics(ResultPayloadValue({DiagnosticsData({u"x"_s}, true)}), true, palette);
        // Colours are looked up by name, and a name absent from the map yields an invalid QColor
        // with all channels zero. The keys here must therefore change together with those in the
        // map.
        const QColor panel = details.value(u"panelFill"_s).value<QColor>();
        EXPECT_GE(contrast(details.value(u"linesColor"_s).value<QColor>(), panel), 4.5);
        // Body text must reach 4.5, secondary text such as the note and the captions only 3. Text
        // on these panels cannot simply follow the palette, since the light palette's dark text
        // would sink into a panel that stays dark.
        EXPECT_GE(contrast(details.value(u"noteColor"_s).value<QColor>(), panel), 3);
        EXPECT_EQ(details.value(u"labelColor"_s).value<QColor>(), palette.secondary)
            << "the toggle follows the palette";
        const QVariantMap comparison = ResultViewLooks::beforeAfter(ResultPayloadValue({BeforeAfterData()}), palette);
        // The side names serve both as map keys and in the failure message. Each side has a nested
        // map with its own fill, while the label and caption colours are shared, so they must be
        // readable on both fills.
        for (const char* side : {"before", "after"}) {
            const QColor fill = comparison.value(QString::fromLatin1(side)).toMap().value(u"fill"_s).value<QColor>();
            EXPECT_GE(contrast(comparison.value(u"panelLabelColor"_s).value<QColor>(), fill), 4.5) << side;
            EXPECT_GE(contrast(comparison.value(u"panelCaptionColor"_s).value<QColor>(), fill), 3) << side;
        }
    }
}

}  // namespace
