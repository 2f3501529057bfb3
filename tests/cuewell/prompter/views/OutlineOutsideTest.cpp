// What of the panel's rectangle lies past its outline: whole device pixels
// that come nowhere near the outline's margin, and every other pixel kept,
// for the panel's real outlines at 1x and 2x.

#include "Cuewell/prompter/views/OutlineOutside.h"
#include "Cuewell/prompter/views/StripShape.h"

#include <QPainterPath>
#include <QTransform>

#include <cmath>

#include <gtest/gtest.h>

namespace {

QPolygonF flattened(const QPainterPath& path, double ratio) {
    return QTransform::fromScale(1 / ratio, 1 / ratio).map(path.toFillPolygon(QTransform::fromScale(ratio, ratio)));
}

bool isWhole(double value, double pixel) {
    return std::abs(value / pixel - std::round(value / pixel)) < 1e-6;
}

}  // namespace

TEST(OutlineOutside, ARectangleLeavesFourBandsAroundIt) {
    const QPolygonF square(QRectF(2, 2, 6, 6));
    const QList<QRectF> rects = OutlineOutside{square, QRectF(0, 0, 10, 10), 0, 1}.rects();
    // The rows that leave the same spans outside are one band; the
    // rectangle is grown by a pixel, and a pixel touching the outline stays.
    const QList<QRectF> expected{QRectF(QPointF(-1, -1), QPointF(11, 1)), QRectF(QPointF(-1, 1), QPointF(2, 9)),
                                 QRectF(QPointF(8, 1), QPointF(11, 9)), QRectF(QPointF(-1, 9), QPointF(11, 11))};
    EXPECT_EQ(rects, expected);
}

TEST(OutlineOutside, NothingIsCutWithoutAnOutline) {
    EXPECT_TRUE((OutlineOutside{QPolygonF(), QRectF(0, 0, 10, 10), 0, 1}.rects().isEmpty()));
    EXPECT_TRUE((OutlineOutside{QPolygonF(QRectF(0, 0, 4, 4)), QRectF(), 0, 1}.rects().isEmpty()));
}

TEST(OutlineOutside, CutsExactlyThePixelsThatComeNowhereNearTheOutline) {
    const QRectF panel(0, 0, 420, 120);
    const QRectF small(0, 0, 200, 34);
    // A star: concave, with spans of the inside apart on one row.
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const double angle = i * M_PI / 5;
        const double reach = i % 2 ? 18 : 50;
        star.append(QPointF(60 + reach * std::sin(angle), 60 - reach * std::cos(angle)));
    }
    struct Case {
        const char* name;
        QPolygonF outline;
        QRectF bounds;
        double margin;
        double ratio;
    };
    const QList<Case> cases{
        {"the open strip", flattened(StripShape{0, 0, false, 28}.path(panel), 1), panel, 1, 1},
        {"the open strip at 2x", flattened(StripShape{0, 0, false, 28}.path(panel), 2), panel, 1.5, 2},
        {"a strip cut from the left", flattened(StripShape{100, 0, false, 28}.path(panel), 1), panel, 0, 1},
        {"a closed strip moving", flattened(StripShape{13.4, 7.7, false, 21.3}.path(small), 2), small, 0.75, 2},
        {"the island", flattened(StripShape{0, 0, true, 28}.path(panel), 2), panel, 1, 2},
        {"upside down", flattened(StripShape::upsideDown(panel), 1), panel, 1, 1},
        {"a star", star, QRectF(0, 0, 120, 120), 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double pixel = 1 / c.ratio;
        const QList<QRectF> rects = OutlineOutside{c.outline, c.bounds, c.margin, pixel}.rects();
        QPainterPath inside;
        inside.addPolygon(c.outline);
        inside.closeSubpath();
        for (const QRectF& rect : rects) {
            ASSERT_TRUE(isWhole(rect.left(), pixel) && isWhole(rect.top(), pixel) && isWhole(rect.right(), pixel) &&
                        isWhole(rect.bottom(), pixel))
                << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
        }
        int cut = 0;
        int wrong = 0;
        const QRectF grown = c.bounds.adjusted(-pixel, -pixel, pixel, pixel);
        for (double y = grown.top(); y < grown.bottom(); y += pixel) {
            for (double x = grown.left(); x < grown.right(); x += pixel) {
                const QRectF at(x, y, pixel, pixel);
                const QPointF centre = at.center();
                int covering = 0;
                for (const QRectF& rect : rects) {
                    covering += rect.contains(centre) ? 1 : 0;
                }
                // A little under the margin and a little over it, so that
                // touching the margin exactly is no test of rounding.
                const double slack = 0.01;
                const bool far = !inside.intersects(
                    at.adjusted(-c.margin + slack, -c.margin + slack, c.margin - slack, c.margin - slack));
                const bool near = inside.intersects(
                    at.adjusted(-c.margin - slack, -c.margin - slack, c.margin + slack, c.margin + slack));
                cut += covering;
                if (covering > 1 || (covering == 1 && !far) || (covering == 0 && !near)) {
                    ++wrong;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_GT(cut, 0);
    }
}
