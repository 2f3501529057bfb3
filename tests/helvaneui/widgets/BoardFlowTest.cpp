// The widget board's flow: measuring and placing items in rows, and the
// item that lays out its children so.

#include "OffscreenWindow.h"

#include "HelvaneUI/widgets/BoardFlow.h"
#include "support/EventLoop.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(BoardFlow, RowsWrapWhereTheNextItemWouldPassTheEdge) {
    // Only the width limits a row; the height of 0 cuts nothing off. A row may end exactly at the
    // edge: 200 + 10 + 200 + 10 + 200 is 620 and fits, while 410 + 10 + 410 is 830 and wraps to y
    // = 120 + 10.
    const QRectF board(0, 0, 620, 0);
    const struct {
        const char* what;
        QList<QSizeF> items;
        QList<QPointF> corners;
    } cases[] = {
        {"three one-column tiles share a row", {{200, 120}, {200, 120}, {200, 120}}, {{0, 0}, {210, 0}, {420, 0}}},
        {"a two-column and a one-column tile share a row", {{410, 120}, {200, 120}}, {{0, 0}, {420, 0}}},
        {"two two-column tiles never do", {{410, 120}, {410, 120}}, {{0, 0}, {0, 130}}},
        {"a row is as tall as its tallest", {{200, 120}, {200, 200}, {410, 120}}, {{0, 0}, {210, 0}, {0, 210}}},
        {"an item wider than the row stands alone", {{700, 50}, {100, 50}}, {{0, 0}, {0, 60}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BoardFlow::place(c.items, board, 10), c.corners) << c.what;
    }
    // The second item would end at 5 + 100 + 10 + 100 = 215, past the right edge at 155, so it
    // starts a row at 7 + 10 + 10 = 27.
    EXPECT_EQ(BoardFlow::place({{100, 10}, {100, 10}}, QRectF(5, 7, 150, 0), 10), (QList<QPointF>{{5, 7}, {5, 27}}))
        << "within the bounds";
}

TEST(BoardFlow, MeasuresWithinTheProposedWidthOr800) {
    const QList<QSizeF> five(5, QSizeF(196, 120));
    // Four items need 4 × 196 + 30 = 814, more than 800, so three share the first row: 3 × 196 +
    // 20 = 608 wide and 120 + 10 + 120 = 250 high.
    EXPECT_EQ(BoardFlow::measure(five, std::nullopt, 10), QSizeF(608, 250));
    EXPECT_EQ(BoardFlow::measure({{400, 50}}, 300.0, 10), QSizeF(300, 50)) << "never wider than proposed";
    // The width is that of the widest row, 200 + 10 + 200, and not the 620 proposed.
    EXPECT_EQ(BoardFlow::measure({{200, 120}, {200, 200}}, 620.0, 10), QSizeF(410, 200));
    EXPECT_EQ(BoardFlow::measure({}, 620.0, 10), QSizeF(0, 0));
}

TEST(BoardFlow, LaysOutItsVisibleChildren) {
    OffscreenWindow scene("BoardFlow { objectName: \"flow\"; width: 620; gap: 10\n"
                          "  Rectangle { objectName: \"a\"; width: 410; height: 120 }\n"
                          "  Rectangle { objectName: \"gone\"; width: 200; height: 300; visible: false }\n"
                          "  Rectangle { objectName: \"b\"; width: 200; height: 140 }\n"
                          "  Rectangle { objectName: \"c\"; width: 200; height: 120 } }",
                          640, 400, {});
    auto* flow = qobject_cast<QQuickItem*>(scene.find("flow"));
    const auto corner = [&](const char* name) { return qobject_cast<QQuickItem*>(scene.find(name))->position(); };
    // The layout may follow later in the event loop, hence the wait. The first row is as tall as
    // b, 140, so c starts at 150 and ends at 270. The hidden child takes neither a place nor its
    // height of 300.
    ASSERT_TRUE(testsupport::runUntil([&] { return flow->implicitHeight() == 270; })) << flow->implicitHeight();
    EXPECT_EQ(corner("a"), QPointF(0, 0));
    EXPECT_EQ(corner("b"), QPointF(420, 0));
    EXPECT_EQ(corner("c"), QPointF(0, 150));
    // With a at 200 the three visible children need exactly 620 and share one row, so a child's
    // new width alone must bring about a new layout.
    qobject_cast<QQuickItem*>(scene.find("a"))->setWidth(200);
    ASSERT_TRUE(testsupport::runUntil([&] { return flow->implicitHeight() == 140; }));
    EXPECT_EQ(corner("c"), QPointF(420, 0));
}
