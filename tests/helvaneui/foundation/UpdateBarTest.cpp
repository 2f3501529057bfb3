// The update bar's pearl gradient and ink, shared with the pearl button.

#include "HelvaneUI/foundation/UpdateBar.h"

#include <gtest/gtest.h>

TEST(UpdateBar, PearlRunsFromWhiteThroughPaleBlueToGreyBlueAcrossTheDiagonal) {
    const QLinearGradient pearl = UpdateBar::pearl();
    // In object mode the coordinates are fractions of the painted shape's bounding box, so (0, 0)
    // to (1, 1) is its diagonal at any size. In logical coordinates the whole gradient would span
    // a single unit.
    EXPECT_EQ(pearl.coordinateMode(), QGradient::ObjectMode);
    EXPECT_EQ(pearl.start(), QPointF(0, 0));
    EXPECT_EQ(pearl.finalStop(), QPointF(1, 1));
    const QGradientStops stops = pearl.stops();
    ASSERT_EQ(stops.size(), 3);
    EXPECT_EQ(stops[0], (QGradientStop{0.0, QColor(255, 255, 255)}));
    EXPECT_EQ(stops[1], (QGradientStop{0.5, QColor(237, 242, 248)}));
    EXPECT_EQ(stops[2], (QGradientStop{1.0, QColor(201, 209, 224)}));
}

TEST(UpdateBar, InkIsOpaqueNearBlack) {
    EXPECT_EQ(UpdateBar::ink(), QColor(32, 35, 44));
    EXPECT_EQ(UpdateBar::ink().alphaF(), 1.0f);
}
