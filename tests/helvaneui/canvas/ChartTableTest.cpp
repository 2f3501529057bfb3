// The chart and table blocks: the chart's ticks, labels and marks, the
// table's columns, and both views drawn in the four looks, offscreen, the
// chart rising on the stepped animation clock.

#include "BlockScene.h"

#include "HelvaneUI/canvas/CanvasBlockValue.h"
#include "HelvaneUI/canvas/ChartGeometry.h"
#include "HelvaneUI/canvas/TableLayout.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/SteppedAnimations.h"

#include <QFontMetricsF>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

using Scheme = platform::DesktopAppearance::ColorScheme;

// Checks charts and tables on two levels. The geometry tests hand plain numbers and texts to the
// layout functions: points become axes, and points with axes become marks, whose last argument is
// the rise from 0 to 1. The view tests load QML into an offscreen window, find the items by object
// name and hold them against the same arithmetic. Where animations are stepped, the clock is
// created before the window. The dispatch test sends decoded blocks through the QML context, and
// the render test grabs and saves one picture per look.
std::vector<CanvasPoint> pointsOf(const QList<double>& values) {
    std::vector<CanvasPoint> points;
    for (const double value : values) {
        // The size is read before the new point goes in, so labels count from P1.
        points.push_back({QStringLiteral("P%1").arg(points.size() + 1), value});
    }
    return points;
}

// The axis is widened to take in zero and then to whole steps of 1, 2 or 5 times a power of ten.
TEST(ChartGeometry, TicksFollowTheOneTwoFiveRuleAndCoverZeroAndTheExtremes) {
    struct Case {
        double lowest;
        double highest;
        QList<double> ticks;
    };
    // For -40 to 12 the step is 20, so the top tick is 20 and not 12. For -7 to -3 zero joins the
    // range and the step of 2 starts at -8. All zeros have no span at all and still give an axis
    // from 0 to 1.
    const QList<Case> cases = {
        {0, 0, {0, 0.2, 0.4, 0.6, 0.8, 1}}, {3, 97, {0, 20, 40, 60, 80, 100}},
        {-40, 12, {-40, -20, 0, 20}},       {-7, -3, {-8, -6, -4, -2, 0}},
        {0, 1234, {0, 500, 1000, 1500}},    {0.01, 0.04, {0, 0.01, 0.02, 0.03, 0.04}},
    };
    for (const Case& c : cases) {
        const QList<double> ticks = ChartGeometry::ticks(c.lowest, c.highest);
        // A wrong count has to end the test here, as the loop below indexes both lists by the same
        // position.
        ASSERT_EQ(ticks.size(), c.ticks.size()) << c.lowest << " to " << c.highest;
        for (qsizetype index = 0; index < ticks.size(); ++index) {
            // Multiples of steps such as 0.2 or 0.01 have no exact binary form, hence a tolerance
            // instead of equality.
            EXPECT_NEAR(ticks[index], c.ticks[index], 1e-9) << c.lowest << " to " << c.highest;
        }
    }
}

// An empty chart still has a plot and ticks to draw, so callers need no special case for it; just
// the labels and marks are missing.
TEST(ChartGeometry, NoPointsTakeTheFullHeightAndDrawNoMarks) {
    const ChartGeometry::Axes axes = ChartGeometry::axes({}, 300);
    EXPECT_GT(axes.plot.height(), 100);
    EXPECT_LE(axes.plot.bottom(), ChartGeometry::height);
    EXPECT_TRUE(axes.labels.isEmpty());
    EXPECT_FALSE(axes.ticks.isEmpty());
    for (const QString& style : {QStringLiteral("bar"), QStringLiteral("line")}) {
        const ChartGeometry::Marks marks = ChartGeometry::marks(style, {}, axes, 1);
        EXPECT_TRUE(marks.bars.isEmpty());
        EXPECT_TRUE(marks.line.isEmpty());
        EXPECT_TRUE(marks.area.isEmpty());
    }
}

// With -40, 12 and 0 the ticks run from -40 to 20, a span of 60. The bar for 12 therefore takes
// 12/60, a fifth, of the plot height, and the one for -40 fills everything below the zero line.
TEST(ChartGeometry, BarsStandOnTheZeroLineAndNegativesHangBelowIt) {
    const std::vector<CanvasPoint> points = pointsOf({-40, 12, 0});
    const ChartGeometry::Axes axes = ChartGeometry::axes(points, 300);
    EXPECT_EQ(axes.low, -40);
    EXPECT_EQ(axes.high, 20);
    // The result of the search is dereferenced unchecked. That relies on the axis having a tick of
    // exactly 0, which the rule of covering zero provides.
    const double zero =
        std::find_if(axes.ticks.begin(), axes.ticks.end(), [](const auto& tick) { return tick.value == 0; })->y;
    EXPECT_EQ(axes.ticks.first().label, QStringLiteral("-40"));
    const ChartGeometry::Marks marks = ChartGeometry::marks(QStringLiteral("bar"), points, axes, 1);
    ASSERT_EQ(marks.bars.size(), 3);
    // y grows downwards, so a negative bar has its top on the zero line and a positive one its
    // bottom.
    EXPECT_NEAR(marks.bars[0].top(), zero, 1e-9);
    EXPECT_NEAR(marks.bars[0].bottom(), axes.plot.bottom(), 1e-9) << "-40 reaches the lowest tick";
    EXPECT_NEAR(marks.bars[1].bottom(), zero, 1e-9);
    EXPECT_NEAR(marks.bars[1].height(), axes.plot.height() * 12 / 60, 1e-9);
    EXPECT_EQ(marks.bars[2].height(), 0);
    // Before the rise every bar is flat on the zero line.
    for (const QRectF& bar : ChartGeometry::marks(QStringLiteral("bar"), points, axes, 0).bars) {
        // At rise 0 the bars already exist with no height, so the animation changes their size and
        // not their number.
        EXPECT_EQ(bar.height(), 0);
        EXPECT_NEAR(bar.top(), zero, 1e-9);
    }
    // One band per point, each bar in the middle 60 % of its band.
    EXPECT_NEAR(marks.bars[0].width(), axes.plot.width() / 3 * 0.6, 1e-9);
    // Three equal bands put the middle of the second one at the middle of the plot.
    EXPECT_NEAR(marks.bars[1].center().x(), axes.plot.center().x(), 1e-9);
}

// The style is compared as it stands, without trimming or folding case. Whatever is not "line",
// the empty string included, falls back to bars.
TEST(ChartGeometry, OnlyExactlyLineDrawsALine) {
    const std::vector<CanvasPoint> points = pointsOf({1, 3, 2});
    const ChartGeometry::Axes axes = ChartGeometry::axes(points, 300);
    for (const char* style : {"Line", "area", "bar", "", " line"}) {
        const ChartGeometry::Marks marks = ChartGeometry::marks(QString::fromLatin1(style), points, axes, 1);
        EXPECT_EQ(marks.bars.size(), 3) << style;
        EXPECT_TRUE(marks.line.isEmpty()) << style;
    }
    const ChartGeometry::Marks line = ChartGeometry::marks(QStringLiteral("line"), points, axes, 1);
    EXPECT_TRUE(line.bars.isEmpty());
    EXPECT_TRUE(line.line.startsWith(u'M'));
    // Three points are joined by two segments, each written as one C command after the opening M.
    EXPECT_EQ(line.line.count(u'C'), 2) << "a curve between each two points";
    EXPECT_FALSE(line.area.isEmpty());
    // The point at index 1 holds 3, the largest value, so the area's upper end has to be that
    // point's height.
    EXPECT_NEAR(line.areaTop, line.linePoints[1].y(), 1e-9);
    // A chart without a unit still needs a name for its series, and "value" fills in.
    EXPECT_EQ(ChartGeometry::seriesName(std::nullopt), QStringLiteral("value"));
    EXPECT_EQ(ChartGeometry::seriesName(QStringLiteral("EUR")), QStringLiteral("EUR"));
    // One point: a line with no length and no area.
    const std::vector<CanvasPoint> one = pointsOf({5});
    const ChartGeometry::Marks single =
        ChartGeometry::marks(QStringLiteral("line"), one, ChartGeometry::axes(one, 300), 1);
    // A single point is kept in the list although there is nothing to join: the path has no C and
    // no area is closed under it.
    EXPECT_EQ(single.linePoints.size(), 1);
    EXPECT_FALSE(single.line.contains(u'C'));
    EXPECT_TRUE(single.area.isEmpty());
    const ChartGeometry::Marks bar = ChartGeometry::marks(QStringLiteral("bar"), one, ChartGeometry::axes(one, 300), 1);
    EXPECT_EQ(bar.bars.size(), 1);
}

TEST(ChartGeometry, TheCurvePassesThroughEveryPointAndKeepsAStraightRunStraight) {
    const QList<QPointF> straight = {{0, 0}, {10, 10}, {20, 20}, {30, 30}};
    // Every control point of a straight, evenly spaced run lies on it.
    const QString data = ChartGeometry::catmullRom(straight);
    // Turning the commands into blanks leaves a flat list of coordinates, x and y in turn.
    const QStringList numbers = QString(data).replace(u'M', u' ').replace(u'C', u' ').split(u' ', Qt::SkipEmptyParts);
    // Four points give one M with 2 numbers and three C commands with 6 each, so 20 in all.
    ASSERT_EQ(numbers.size(), 2 + 3 * 6);
    for (qsizetype index = 0; index + 1 < numbers.size(); index += 2) {
        // The run lies on the diagonal, so a point is on the line exactly when its x equals its y.
        // A control point off the line would show up here as a bulge.
        EXPECT_NEAR(numbers[index].toDouble(), numbers[index + 1].toDouble(), 1e-6) << data.toStdString();
    }
    EXPECT_TRUE(data.endsWith(QStringLiteral("30 30")));
    // A bend: the curve still runs through each point.
    const QString bent = ChartGeometry::catmullRom({{0, 50}, {10, 0}, {20, 40}, {30, 45}});
    // An inner point ends one segment and is followed by the C of the next. The last point has
    // nothing after it, so it is looked for without the C.
    for (const char* through : {"10 0 C", "20 40 C", "30 45"}) {
        EXPECT_TRUE(bent.contains(QString::fromLatin1(through))) << bent.toStdString();
    }
}

// The stride is the smallest step at which the widest label fits into the bands it may cover. The
// widest here is 30: bands of 40 hold it at once, bands of 20 need two, and bands of 12 need
// three, as 24 is too little and 36 is enough. With no labels the stride is still 1, so it can be
// used as a step or divisor.
TEST(ChartGeometry, SixtyLabelsShowEveryKthWhenTheyDoNotFit) {
    EXPECT_EQ(ChartGeometry::labelStride({20, 30, 25}, 40), 1);
    EXPECT_EQ(ChartGeometry::labelStride({20, 30, 25}, 20), 2);
    EXPECT_EQ(ChartGeometry::labelStride({20, 30, 25}, 12), 3);
    EXPECT_EQ(ChartGeometry::labelStride({}, 12), 1);
    std::vector<CanvasPoint> sixty;
    for (int day = 1; day <= 60; ++day) {
        // The values cycle from -2 to 4, so the line crosses zero again and again.
        sixty.push_back({QStringLiteral("Day %1").arg(day), double(day % 7) - 2});
    }
    const ChartGeometry::Axes wide = ChartGeometry::axes(sixty, 320);
    EXPECT_GT(wide.stride, 1);
    // Labels start at the first point, so the count is 60 divided by the stride, rounded up. A
    // stride of 7 would give (60 + 6) / 7 = 9, for the points 0, 7 and so on to 56.
    EXPECT_EQ(wide.labels.size(), (60 + wide.stride - 1) / wide.stride);
    EXPECT_EQ(wide.labels.first().text, QStringLiteral("Day 1"));
    EXPECT_EQ(wide.labels[1].text, QStringLiteral("Day %1").arg(1 + wide.stride));
    // The labels shown do not overlap.
    const QFontMetricsF metrics(ChartGeometry::labelFont());
    for (qsizetype index = 0; index + 1 < wide.labels.size(); ++index) {
        // Neighbouring labels of one width stay apart when their centres are at least that width
        // from each other.
        const double gap = wide.labels[index + 1].centreX - wide.labels[index].centreX;
        EXPECT_GE(gap, metrics.horizontalAdvance(QStringLiteral("Day 60")));
    }
    const ChartGeometry::Marks marks = ChartGeometry::marks(QStringLiteral("line"), sixty, wide, 1);
    // The stride thins out the labels and leaves the points alone: all 60 are drawn.
    EXPECT_EQ(marks.linePoints.size(), 60);
    for (const QPointF& point : marks.linePoints) {
        // The plot is widened by a hundredth on each side so that a point on its very edge does
        // not fail by rounding.
        EXPECT_TRUE(wide.plot.adjusted(-0.01, -0.01, 0.01, 0.01).contains(point));
    }
    // Few short labels all show.
    EXPECT_EQ(ChartGeometry::axes(pointsOf({1, 2, 3}), 320).labels.size(), 3);
}

// Columns narrower than an equal share keep their width, and the others divide what is left. This
// repeats, since every column settled raises the share: for 300, 40 and 90 in 240 the share is 80,
// so 40 stays; the rest is 200, a share of 100, so 90 stays too; the first column gets the
// remaining 110.
TEST(TableLayout, ColumnsKeepTheirWidthsUntilTheyShareTheRest) {
    EXPECT_EQ(TableLayout::columnWidths({40, 60}, 200), (QList<double>{40, 60}));
    EXPECT_EQ(TableLayout::columnWidths({40, 300, 500}, 240), (QList<double>{40, 100, 100}));
    EXPECT_EQ(TableLayout::columnWidths({300, 40, 90}, 240), (QList<double>{110, 40, 90}));
    EXPECT_EQ(TableLayout::columnWidths({}, 240), QList<double>{});
    // A short and a long row: the long one adds a column without header.
    const TableLayout layout = TableLayout::of(
        {QStringLiteral("Name"), QStringLiteral("Cost")},
        {{QStringLiteral("a")}, {QStringLiteral("b"), QStringLiteral("1"), QStringLiteral("extra")}}, 400);
    // The column count is the larger of the header's length and the longest row's, here 3 from the
    // second row against 2 headers.
    EXPECT_EQ(layout.columns, 3);
    EXPECT_EQ(layout.widths.size(), 3);
    EXPECT_LT(layout.width, 400) << "a narrow table hugs its columns";
    // Bold text is wider than plain.
    EXPECT_GT(TableLayout::cellWidth(QStringLiteral("**Quarterly**")),
              TableLayout::cellWidth(QStringLiteral("Quarterly")));
    // A table with neither headers nor rows is a valid input and simply has no columns.
    EXPECT_EQ(TableLayout::of({}, {}, 300).columns, 0);
}

using blockscene::namedUnder;
using blockscene::sceneItem;

// The ticks for these values run from -20 to 40, a span of 60. Fully risen, the bar at index 1
// takes 40/60 of the plot height and the one at index 2 half as much.
const QByteArray risingBars = R"(
    CanvasChart { objectName: "chart"; width: 300
                  points: [{ label: "Mon", value: 10 }, { label: "Tue", value: 40 }, { label: "Wed", value: -20 }] }
)";

double barHeight(const OffscreenWindow& scene, int index) {
    const QList<QQuickItem*> bars = namedUnder(sceneItem(scene, "chart"), QStringLiteral("chartBar%1").arg(index));
    // A missing bar gives -1, so that a check for height 0 fails when the chart drew nothing,
    // instead of passing by accident.
    return bars.isEmpty() ? -1 : bars.first()->height();
}

TEST(CanvasChartView, RisesFromZeroOnItsSpringAfterATenthOfASecond) {
    // Declared before the window, the clock is in place when the chart starts its animation and is
    // destroyed after it.
    testsupport::SteppedAnimations clock;
    OffscreenWindow scene(risingBars, 320, 170, {});
    const QVariantMap axes = sceneItem(scene, "chart")->property("axes").toMap();
    const double full = axes.value(QStringLiteral("plotHeight")).toDouble() * 40 / 60;
    EXPECT_EQ(sceneItem(scene, "chart")->height(), 150);
    EXPECT_EQ(barHeight(scene, 1), 0);
    // 90 ms lie inside the delay of a tenth of a second. The next step reaches 240 ms, when the
    // spring is under way but short of its target, and three more seconds let it settle.
    clock.step(std::chrono::milliseconds(90));
    EXPECT_EQ(barHeight(scene, 1), 0) << "still waiting";
    clock.step(std::chrono::milliseconds(150));
    const double partway = barHeight(scene, 1);
    EXPECT_GT(partway, 0);
    EXPECT_LT(partway, full);
    clock.step(std::chrono::milliseconds(3000));
    EXPECT_NEAR(barHeight(scene, 1), full, 0.01);
    // The height is positive for a negative value as well; the sign decides the side of the zero
    // line the bar is on.
    EXPECT_NEAR(barHeight(scene, 2), full / 2, 0.01);
}

// The clock is never stepped here, so the full height has to be there from the start and cannot
// come from the animation.
TEST(CanvasChartView, AStaticRenderDrawsTheFullValues) {
    testsupport::SteppedAnimations clock;
    OffscreenWindow scene(risingBars, 320, 170, {true, Scheme::dark, true, false});
    const QVariantMap axes = sceneItem(scene, "chart")->property("axes").toMap();
    EXPECT_NEAR(barHeight(scene, 1), axes.value(QStringLiteral("plotHeight")).toDouble() * 40 / 60, 0.01);
}

TEST(CanvasTableView, HeadersArePlainCellsAreMarkdownCutAtThreeLines) {
    OffscreenWindow scene(R"(
        CanvasTable {
            objectName: "table"; width: 300
            columns: ["**Total**", "Note"]
            rows: [["**12**", "short"],
                   ["7", "A note long enough to need more than three lines in a column this narrow, so that it is cut with an ellipsis at the end of the third line"]]
        }
    )",
                          320, 300, {});
    QQuickItem* table = sceneItem(scene, "table");
    const QList<QQuickItem*> header = namedUnder(table, QStringLiteral("tableHeader"));
    ASSERT_EQ(header.size(), 1);
    EXPECT_TRUE(header.first()->isVisible());
    // The asterisks stay in the header, while the same marks in a cell are read as bold.
    EXPECT_EQ(header.first()->childItems().first()->property("text").toString(), QStringLiteral("**Total**"));
    EXPECT_TRUE(namedUnder(table, QStringLiteral("tableDivider")).first()->isVisible());
    const QList<QQuickItem*> cells = namedUnder(table, QStringLiteral("tableCell"));
    // Cells come row by row, so with two columns index 3 is the second cell of the second row, the
    // one with the long note.
    ASSERT_EQ(cells.size(), 4);
    // The first cell's word is bold, without its asterisks.
    EXPECT_EQ(cells[0]->property("text").toString(), QStringLiteral("12"));
    QTextDocument* document = cells[0]->property("textDocument").value<QQuickTextDocument*>()->textDocument();
    QTextCursor cursor(document);
    // A cursor reports the format of the character before it, so position 1 reads the first one.
    cursor.setPosition(1);
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(cells[3]->property("lineCount").toInt(), 3);
    // Three lines alone could also be a text that just fits; the truncated flag shows that some of
    // it was cut.
    EXPECT_TRUE(cells[3]->property("truncated").toBool());
    // The second row's cells stand under the headers.
    EXPECT_NEAR(cells[3]->mapToItem(table, QPointF()).x(),
                header.first()->childItems()[1]->mapToItem(table, QPointF()).x(), 0.01);
}

// The header and divider exist in both tables and are merely hidden without columns, which is why
// the first match can be taken unchecked. The short second row is not padded, so two cells and one
// make three.
TEST(CanvasTableView, WithoutColumnsNoHeaderAndWithoutRowsOnlyTheHeader) {
    OffscreenWindow scene(R"(
        Column {
            width: 300
            CanvasTable { objectName: "noColumns"; width: 300; rows: [["a", "b"], ["c"]] }
            CanvasTable { objectName: "noRows"; width: 300; columns: ["Name", "Cost"] }
        }
    )",
                          320, 300, {});
    QQuickItem* noColumns = sceneItem(scene, "noColumns");
    EXPECT_FALSE(namedUnder(noColumns, QStringLiteral("tableHeader")).first()->isVisible());
    EXPECT_FALSE(namedUnder(noColumns, QStringLiteral("tableDivider")).first()->isVisible());
    EXPECT_EQ(namedUnder(noColumns, QStringLiteral("tableCell")).size(), 3);
    QQuickItem* noRows = sceneItem(scene, "noRows");
    EXPECT_TRUE(namedUnder(noRows, QStringLiteral("tableHeader")).first()->isVisible());
    EXPECT_TRUE(namedUnder(noRows, QStringLiteral("tableDivider")).first()->isVisible());
    EXPECT_TRUE(namedUnder(noRows, QStringLiteral("tableCell")).isEmpty());
}

// The dispatcher hands each of the four blocks its payload: the views draw
// what the decoded block holds.
TEST(CanvasBlockViewDispatch, TheFourBlocksDrawTheirPayloads) {
    using namespace canvasblocks;
    // The names on the left become context properties, and the QML below binds to them. Both sides
    // have to be changed together.
    const QList<std::pair<const char*, CanvasBlock>> blocks = {
        {"cardsBlock",
         Cards{{CanvasCard{QStringLiteral("API"), std::nullopt, QStringLiteral("v2"), QStringLiteral("ok")},
                CanvasCard{QStringLiteral("Web"), QStringLiteral("degraded"), std::nullopt, std::nullopt}}}},
        {"stepsBlock", Steps{{CanvasItem{QStringLiteral("Fetch"), true, std::nullopt},
                              CanvasItem{QStringLiteral("Build"), std::nullopt, QStringLiteral("working")}}}},
        {"chartBlock", Chart{QStringLiteral("bar"),
                             QStringLiteral("EUR"),
                             {CanvasPoint{QStringLiteral("Jan"), 3}, CanvasPoint{QStringLiteral("Feb"), 5}}}},
        {"tableBlock", Table{{QStringLiteral("Name")}, {{QStringLiteral("**a**"), QStringLiteral("b")}}}},
    };
    OffscreenWindow scene(
        R"(
        Column {
            width: 300
            CanvasBlockView { objectName: "cards"; width: 300; block: cardsBlock }
            CanvasBlockView { objectName: "steps"; width: 300; block: stepsBlock }
            CanvasBlockView { objectName: "chart"; width: 300; block: chartBlock }
            CanvasBlockView { objectName: "table"; width: 300; block: tableBlock }
        }
    )",
        320, 700, {}, [&](QQmlContext& context) {
            for (const auto& [name, block] : blocks) {
                // CanvasBlockValue is the wrapper that lets a block travel in a QVariant.
                context.setContextProperty(QString::fromLatin1(name), QVariant::fromValue(CanvasBlockValue(block)));
            }
        });
    testsupport::drainEvents();
    QStringList titles;
    for (QQuickItem* title : namedUnder(sceneItem(scene, "cards"), QStringLiteral("cardTitle"))) {
        titles << title->property("text").toString();
    }
    EXPECT_EQ(titles, (QStringList{QStringLiteral("API"), QStringLiteral("Web")}));
    EXPECT_EQ(namedUnder(sceneItem(scene, "steps"), QStringLiteral("stepRow")).size(), 2);
    // The bars are named with an index, and the shorter name finds them all. Only their number
    // counts here, since they may still be rising.
    EXPECT_EQ(namedUnder(sceneItem(scene, "chart"), QStringLiteral("chartBar")).size(), 2);
    const QList<QQuickItem*> cells = namedUnder(sceneItem(scene, "table"), QStringLiteral("tableCell"));
    // The row is longer than the header, and its second cell is drawn all the same.
    ASSERT_EQ(cells.size(), 2);
    EXPECT_EQ(cells.first()->property("text").toString(), QStringLiteral("a"));
    for (const char* name : {"cards", "steps", "chart", "table"}) {
        EXPECT_GT(sceneItem(scene, name)->height(), 20) << name;
    }
    EXPECT_EQ(sceneItem(scene, "chart")->height(), ChartGeometry::height);
}

// The name ends up both in the test's name and in the name of the saved picture, so it must be
// unique and made of letters and digits.
struct ChartTableLook {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

class ChartTableRender : public ::testing::TestWithParam<ChartTableLook> {};

TEST_P(ChartTableRender, DrawWithoutAWarning) {
    testsupport::SteppedAnimations clock;
    OffscreenWindow scene(R"(
        Rectangle { anchors.fill: parent; color: Environment.palette.background }
        Column {
            x: 10; y: 10; width: 300; spacing: 10
            CanvasChart { objectName: "bars"; width: parent.width; unit: "EUR"
                          points: [{ label: "Jan", value: 120 }, { label: "Feb", value: 80 },
                                   { label: "Mar", value: -30 }, { label: "Apr", value: 160 }] }
            CanvasChart { width: parent.width; style: "line"
                          points: [{ label: "Mon", value: 3 }, { label: "Tue", value: 9 }, { label: "Wed", value: 4 },
                                   { label: "Thu", value: 12 }, { label: "Fri", value: 7 }] }
            CanvasTable { width: parent.width; columns: ["Service", "State", "**Cost**"]
                          rows: [["api", "**up**", "12"], ["web", "`degraded`", "7.50"], ["db", "up"]] }
        }
    )",
                          320, 520, {true, GetParam().scheme, GetParam().isStatic, false});
    // Two seconds bring the live looks to their final state, so that they can be held to the same
    // colour check as the static ones.
    clock.step(std::chrono::milliseconds(2000));
    const QImage image = scene.grab();
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(
        testsupport::artefactPath(QStringLiteral("helvaneui-canvas"),
                                  QStringLiteral("chart-table-%1").arg(QString::fromLatin1(GetParam().name)))));
    // The tallest bar is drawn in working blue, risen to its value.
    const QList<QQuickItem*> bars = namedUnder(sceneItem(scene, "bars"), QStringLiteral("chartBar3"));
    ASSERT_EQ(bars.size(), 1);
    // The sample lies two units above the bar's foot. On a bar still flat, that point would be
    // above the bar and show something else.
    const QPointF middle = bars.first()->mapToScene(QPointF(bars.first()->width() / 2, bars.first()->height() - 2));
    const qreal ratio = image.devicePixelRatio();
    // Item positions are in logical units and the picture in device pixels, hence the ratio. The
    // tolerance leaves room for small differences in drawing.
    EXPECT_TRUE(nearColour(image.pixelColor((middle * ratio).toPoint()), ChartGeometry::blue(), 12));
}

INSTANTIATE_TEST_SUITE_P(Looks, ChartTableRender,
                         ::testing::Values(ChartTableLook{"darkLive", Scheme::dark, false},
                                           ChartTableLook{"darkStatic", Scheme::dark, true},
                                           ChartTableLook{"lightLive", Scheme::light, false},
                                           ChartTableLook{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
