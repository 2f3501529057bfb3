// The notch outline, the shell's sizes and the dock layout, with the
// numbers the notch panels are drawn to.

#include "HelvaneUI/foundation/ShellDockMetrics.h"
#include "HelvaneUI/foundation/ShellMetrics.h"
#include "HelvaneUI/foundation/ShellRim.h"
#include "HelvaneUI/foundation/ShellShape.h"

#include <gtest/gtest.h>

namespace {

using R = ShellRoute;

// The notch and the extra compact width are process-wide; every test
// starts and ends without them.
class ShellMetricsTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    // TearDown also runs when a fatal assertion has ended the test early, so a notch set by a
    // failing test does not reach the tests that follow.
    void TearDown() override { reset(); }
    static void reset() {
        ShellMetrics::setNotch(std::nullopt);
        ShellMetrics::setCompactExtra(0);
    }
};

// Reduces a path to the points its lines and curves end at, the starting point included, so that
// outlines can be compared without their control points.
QList<QPointF> endPoints(const QPainterPath& path) {
    QList<QPointF> points;
    for (int i = 0; i < path.elementCount(); ++i) {
        const auto element = path.elementAt(i);
        // QPainterPath stores a cubic curve as three elements: the first control point, the second
        // one, and the end point. The end is therefore two places on, and skipping two here plus
        // the loop's own step lands on the next segment.
        if (element.type == QPainterPath::CurveToElement) {
            points << QPointF(path.elementAt(i + 2));
            i += 2;
        } else {
            points << QPointF(element);
        }
    }
    return points;
}

}  // namespace

// With a shoulder of 14 and a wish for 24, the results fit the smallest of 24, half the width left
// between the shoulders and half the height left below them. 100 x 40 gives (40 - 14) / 2 = 13, 60
// x 200 gives (60 - 28) / 2 = 16, and 76 x 62 is just large enough for the full 24.
TEST(ShellShape, BottomRadiusIsLimitedByCornerWidthAndHeight) {
    struct Case {
        QSizeF size;
        double radius;
    };
    for (const Case& c : {Case{{76, 62}, 24}, Case{{100, 40}, 13}, Case{{60, 200}, 16}, Case{{400, 300}, 24}}) {
        EXPECT_DOUBLE_EQ(ShellShape::bottomRadius(c.size, 14, 24), c.radius)
            << c.size.width() << "x" << c.size.height();
    }
}

TEST(ShellShape, OutlineRunsAlongTheTopThenDownTheShouldersAndRoundsTheBottom) {
    const QPainterPath path = ShellShape{}.path(QRectF(0, 0, 200, 100));
    // The default shape has shoulders of 14 and corners of 24: the body runs from x = 14 to 186,
    // the sides stop at 100 - 24 = 76, and the bottom edge spans 14 + 24 = 38 to 186 - 24 = 162.
    // The order is clockwise from the top left, and the start comes again at the end.
    const QList<QPointF> expected{{0, 0},    {200, 0}, {186, 14}, {186, 76}, {162, 100},
                                  {38, 100}, {14, 76}, {14, 14},  {0, 0}};
    EXPECT_EQ(endPoints(path), expected);
    EXPECT_TRUE(path.contains(QPointF(100, 50)));
    EXPECT_FALSE(path.contains(QPointF(5, 50))) << "the body is inset by the shoulder";
}

TEST(ShellShape, WithoutShouldersOrCornersItIsARectangle) {
    const QPainterPath flat = ShellShape{0, 0}.path(QRectF(0, 0, 80, 40));
    EXPECT_EQ(flat.boundingRect(), QRectF(0, 0, 80, 40));
    EXPECT_TRUE(flat.contains(QPointF(79.5, 39.5))) << "square bottom corners";
    // A height of 40 leaves room for a radius of 20 rather than 24. The corner is then centred on
    // (60, 20), and the probe at (79.5, 39.5) lies about 27.6 away from it, outside the curve.
    const QPainterPath rounded = ShellShape{0, 24}.path(QRectF(0, 0, 80, 40));
    EXPECT_EQ(rounded.boundingRect(), QRectF(0, 0, 80, 40));
    EXPECT_FALSE(rounded.contains(QPointF(79.5, 39.5)));
    EXPECT_TRUE(rounded.contains(QPointF(79.5, 0.5))) << "the top edge coincides with the body";
}

// The rim runs the other way round from the shape: down the left side, along the bottom and up the
// right. It ends at the top right corner and never returns to the start.
TEST(ShellRim, TracesTheShapesSidesAndBottomWithoutTheTopEdge) {
    const QRectF rect(0, 0, 200, 100);
    const QList<QPointF> rim = endPoints(ShellRim{}.path(rect));
    EXPECT_EQ(rim, (QList<QPointF>{{0, 0}, {14, 14}, {14, 76}, {38, 100}, {162, 100}, {186, 76}, {186, 14}, {200, 0}}));
    const QList<QPointF> shape = endPoints(ShellShape{}.path(rect));
    // Since the directions differ, the points are looked up one by one instead of comparing the
    // lists. A change to the outline that the rim does not follow fails here.
    for (const QPointF& point : rim) {
        EXPECT_TRUE(shape.contains(point)) << point.x() << "," << point.y();
    }
    EXPECT_FALSE(ShellRim{}.path(rect).elementAt(ShellRim{}.path(rect).elementCount() - 1) == QPointF(0, 0))
        << "the rim is open";
}

TEST_F(ShellMetricsTest, SizesWithoutANotch) {
    EXPECT_EQ(ShellMetrics::idle(), QSizeF(180, 30));
    EXPECT_EQ(ShellMetrics::compact(), QSizeF(250, 34));
    EXPECT_EQ(ShellMetrics::topInset(), 0);
    // The window is 28 wider than the shell, 14 for each shoulder, and no taller: 180 becomes 208
    // and the compact 250 becomes 278.
    EXPECT_EQ(ShellMetrics::window(ShellPresentation::idle()), QSizeF(208, 30));
    EXPECT_EQ(ShellMetrics::window(ShellPresentation::compact()), QSizeF(278, 34));
    EXPECT_EQ(ShellMetrics::window(ShellPresentation::glance()), QSizeF(448, 80));
    // The extra goes into the compact width once and reaches the window through it: 250 + 20 =
    // 270, then 270 + 28 = 298. The height stays as it was.
    ShellMetrics::setCompactExtra(20);
    EXPECT_EQ(ShellMetrics::compact(), QSizeF(270, 34));
    EXPECT_EQ(ShellMetrics::window(ShellPresentation::compact()), QSizeF(298, 34));
}

TEST_F(ShellMetricsTest, SizesWithANotch) {
    // The notch sets the idle size outright. Compact adds 84 to its width and takes its height,
    // and an expanded page grows by the inset: home's 184 + 32 = 216.
    ShellMetrics::setNotch(QSizeF(200, 32));
    EXPECT_EQ(ShellMetrics::idle(), QSizeF(200, 32));
    EXPECT_EQ(ShellMetrics::compact(), QSizeF(284, 32));
    EXPECT_EQ(ShellMetrics::topInset(), 32);
    EXPECT_EQ(ShellMetrics::expanded(R::home), QSizeF(670, 216));
    // An expanded window adds 50 below the page, which idle and compact windows do not: 216 + 50 =
    // 266.
    EXPECT_EQ(ShellMetrics::window(ShellPresentation::expanded(R::home)), QSizeF(698, 266));
    EXPECT_EQ(ShellMetrics::window(ShellPresentation::idle()), QSizeF(228, 32));
}

TEST_F(ShellMetricsTest, PageSizesAndTheirWindowWidths) {
    struct Page {
        R route;
        QSizeF base;
        double windowWidth;
    };
    const Page pages[] = {
        {R::home, {670, 184}, 698},        {R::chat, {540, 392}, 568},     {R::activity, {568, 283}, 596},
        {R::map, {680, 430}, 708},         {R::results, {520, 364}, 548},  {R::todo, {440, 285}, 470},
        {R::usage, {560, 330}, 588},       {R::calendar, {580, 560}, 608}, {R::customize, {560, 392}, 588},
        {R::projects, {780, 540}, 808},    {R::files, {760, 500}, 788},    {R::browser, {640, 395}, 668},
        {R::connections, {500, 335}, 528}, {R::widgets, {760, 470}, 788},  {R::history, {780, 500}, 808},
    };
    for (const Page& page : pages) {
        SCOPED_TRACE(shellroute::rawValue(page.route).toStdString());
        EXPECT_EQ(ShellMetrics::baseExpanded(page.route), page.base);
        // The page equals its base size only while no notch is set; the fixture's reset makes that
        // hold.
        EXPECT_EQ(ShellMetrics::expanded(page.route), page.base);
        const QSizeF window = ShellMetrics::window(ShellPresentation::expanded(page.route));
        EXPECT_EQ(window, QSizeF(page.windowWidth, page.base.height() + 50));
    }
}

TEST(ShellMetrics, FilePreviewSizes) {
    struct Case {
        double aspect;
        QSizeF viewport;
        double topInset;
        QSizeF size;
    };
    // The first and third rows keep 32 of the viewport's width free: 1000 gives 968 and 300 gives
    // 268. The third has hardly any height to offer and still gets 1, so the size never turns
    // empty or negative there. With ample room and no inset the height stops at 680.
    const Case cases[] = {
        {1.5, {1000, 800}, 32, {968, 712}},
        {0.5, {1440, 900}, 0, {565, 680}},
        {1, {300, 20}, 10, {268, 1}},
        {3, {2000, 2000}, 0, {1040, 680}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShellMetrics::filePreview(c.aspect, c.viewport, c.topInset), c.size) << c.aspect;
    }
}

TEST(ShellPresentation, CarriesItsRouteOnlyWhenExpanded) {
    EXPECT_EQ(ShellPresentation::expanded(R::chat).route(), R::chat);
    EXPECT_EQ(ShellPresentation::glance().route(), std::nullopt);
    EXPECT_EQ(ShellPresentation::expanded(R::chat), ShellPresentation::expanded(R::chat));
    // The route takes part in equality, so going from one expanded page to another counts as a
    // change.
    EXPECT_NE(ShellPresentation::expanded(R::chat), ShellPresentation::expanded(R::map));
    EXPECT_NE(ShellPresentation::idle(), ShellPresentation::compact());
}

// The dock shows at most five pages and then customize, which also closes the overflow. Home is
// always present, even when hidden: a dock with room gains it at the end, while a full one puts it
// first and pushes its fifth page out. In "seven before home" that page is usage, which then leads
// the overflow.
TEST(ShellDockMetrics, RoutesAndOverflow) {
    struct Case {
        const char* name;
        QList<R> order;
        QSet<R> hidden;
        QList<R> routes;
        QList<R> overflow;
    };
    const Case cases[] = {
        {"default layout",
         ShellLayout::defaultOrder(),
         {},
         {R::home, R::chat, R::projects, R::files, R::activity, R::customize},
         {R::connections, R::map, R::results, R::history, R::browser, R::todo, R::usage, R::calendar, R::widgets,
          R::customize}},
        {"seven before home",
         {R::chat, R::map, R::files, R::todo, R::usage, R::calendar, R::widgets, R::home},
         {},
         {R::home, R::chat, R::map, R::files, R::todo, R::customize},
         {R::usage, R::calendar, R::widgets, R::customize}},
        {"home placed among the first five",
         {R::chat, R::home, R::map},
         {},
         {R::chat, R::home, R::map, R::customize},
         {R::customize}},
        {"a short dock gains home after its pages",
         {R::chat, R::map},
         {R::home},
         {R::chat, R::map, R::home, R::customize},
         {R::customize}},
        {"duplicates and customize drop out",
         {R::customize, R::chat, R::chat, R::home},
         {},
         {R::chat, R::home, R::customize},
         {R::customize}},
        {"empty order", {}, {}, {R::home, R::customize}, {R::customize}},
        {"home beyond the first five replaces the fifth",
         {R::chat, R::map, R::files, R::todo, R::usage, R::home},
         {},
         {R::home, R::chat, R::map, R::files, R::todo, R::customize},
         {R::usage, R::customize}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShellLayout layout;
        layout.order = c.order;
        layout.hidden = c.hidden;
        const ShellDockMetrics dock(layout);
        EXPECT_EQ(dock.routes, c.routes);
        EXPECT_EQ(dock.overflowRoutes(), c.overflow);
    }
}

TEST(ShellDockMetrics, WidthAndItemFrames) {
    ShellLayout layout;
    layout.order = {R::home, R::chat, R::activity, R::results, R::projects};
    const ShellDockMetrics dock(layout);
    // The five pages plus the customize item the dock adds itself; the numbers below hold for
    // exactly six.
    ASSERT_EQ(dock.routes.size(), 6);
    // One item is wide and five are narrow: 102 + 5 * 29 = 247, plus five gaps of 4 and a margin
    // of 6 at either end makes 279. The width needs no selection because some item is always the
    // wide one.
    EXPECT_DOUBLE_EQ(dock.width(), 279);
    EXPECT_EQ(dock.frame(R::home, R::chat), QRectF(6, 4, 29, 32));
    // Chat starts after the margin, home and a gap: 6 + 29 + 4 = 39. Being selected it is 102
    // wide, which moves activity to 39 + 102 + 4 = 145.
    EXPECT_EQ(dock.frame(R::chat, R::chat), QRectF(39, 4, 102, 32));
    EXPECT_EQ(dock.frame(R::activity, R::chat), QRectF(145, 4, 29, 32));
    EXPECT_EQ(dock.frame(R::map, R::chat), QRectF()) << "a route the dock lacks has no frame";
    // With no wide page before it, customize starts at 6 + 5 * 33 = 171 and ends at 273, leaving
    // the margin of 6 within the same 279.
    EXPECT_EQ(dock.frame(R::customize, R::map), QRectF(171, 4, 102, 32)) << "a missing selection widens customize";
    EXPECT_EQ(dock.frame(R::projects, R::map), QRectF(138, 4, 29, 32));
}
