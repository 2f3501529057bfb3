// The landing motion's frames: the key frames, the worked example and its
// flip into Qt's screen coordinates.

#include "HelvaneUI/shell/SetupLandingMotion.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The centre of this rectangle is (300, 350), from 100 + 400 / 2 and 200 + 300 / 2. The motion's
// coordinates run upwards, so the screen's top edge is y 982, and 756 is the middle of its width.
const QRectF start(100, 200, 400, 300);
const QRectF screen(0, 0, 1512, 982);
constexpr double anchorX = 756;
constexpr double depth = 32;

// Compares size and centre instead of corners, because the key frames are given that way. The
// tolerance covers rounding in the interpolation, and the name tells which row failed.
void expectFrame(const QRectF& frame, QSizeF size, QPointF centre, const char* name) {
    EXPECT_NEAR(frame.width(), size.width(), 1e-9) << name;
    EXPECT_NEAR(frame.height(), size.height(), 1e-9) << name;
    EXPECT_NEAR(frame.center().x(), centre.x(), 1e-9) << name;
    EXPECT_NEAR(frame.center().y(), centre.y(), 1e-9) << name;
}

}  // namespace

// Halfway, the three parts have gone different shares of their way: the size 0.75 (400 - 0.75 *
// 374 = 119.5), x 0.875 (300 + 0.875 * 456 = 699) and y 0.5 (350 + 0.5 * 589 = 644.5). With depth
// 32 the travel ends at y 982 - 32 - 11 = 939, the bounce dips to 921, and the end lies above the
// screen at 985.
TEST(SetupLandingMotion, KeyFrames) {
    struct Row {
        const char* name;
        double t;
        QSizeF size;
        QPointF centre;
    };
    const double top = 982;
    const std::vector<Row> rows{
        {"the start", 0, {400, 300}, {300, 350}},
        {"before the start", -1, {400, 300}, {300, 350}},
        {"halfway through the travel", 0.39, {119.5, 94.5}, {699, 644.5}},
        {"the travel's end", 0.78, {26, 26}, {anchorX, top - depth - 11}},
        {"the bounce's height", 0.835, {29, 23}, {anchorX, top - depth - 29}},
        {"the bounce's end", 0.89, {26, 26}, {anchorX, top - depth - 11}},
        {"the end", 1, {2, 2}, {anchorX, top + 3}},
        {"past the end", 2, {2, 2}, {anchorX, top + 3}},
    };
    for (const Row& row : rows) {
        expectFrame(SetupLandingMotion::frame(row.t, start, screen, anchorX, depth), row.size, row.centre, row.name);
    }
    // Times at or before 0 give the start rectangle back, and the bounce ends on the frame it
    // began with, so neither joint shows a jump.
    EXPECT_EQ(SetupLandingMotion::frame(0, start, screen, anchorX, depth), start);
    EXPECT_EQ(SetupLandingMotion::frame(-1, start, screen, anchorX, depth), start);
    EXPECT_EQ(SetupLandingMotion::frame(0.78, start, screen, anchorX, depth),
              SetupLandingMotion::frame(0.89, start, screen, anchorX, depth));
}

TEST(SetupLandingMotion, ANegativeDepthCountsAsNone) {
    // Depth -20 is taken as 0, so the centre is at 982 - 11 = 971 and not at 991.
    expectFrame(SetupLandingMotion::frame(0.78, start, screen, anchorX, -20), {26, 26}, {anchorX, 982 - 11},
                "a negative depth");
    // The top edge is origin plus height, 100 + 982 = 1082, and the dot ends 3 above it. The
    // anchor 700 is used as given, not replaced by the screen's middle.
    const QRectF raised(0, 100, 1512, 982);
    expectFrame(SetupLandingMotion::frame(1, start, raised, 700, 0), {2, 2}, {700, 1085},
                "a screen whose origin is not 0");
}

TEST(SetupLandingMotion, FlipsIntoQtScreenCoordinates) {
    // In y-down coordinates the 2 by 2 dot stands 3 points above the top.
    expectFrame(SetupLandingMotion::flipped(SetupLandingMotion::frame(1, start, screen, anchorX, depth), screen),
                {2, 2}, {anchorX, -3}, "the end");
    expectFrame(SetupLandingMotion::flipped(SetupLandingMotion::frame(0.39, start, screen, anchorX, depth), screen),
                {119.5, 94.5}, {699, 982 - 644.5}, "halfway");
    expectFrame(SetupLandingMotion::flipped(SetupLandingMotion::frame(0.78, start, screen, anchorX, depth), screen),
                {26, 26}, {anchorX, depth + 11}, "under the notch");
    // The flip is its own inverse, also on a screen below another.
    const QRectF lower(0, 1080, 1920, 1200);
    const QRectF panel(300, 1200, 400, 300);
    EXPECT_EQ(SetupLandingMotion::flipped(SetupLandingMotion::flipped(panel, lower), lower), panel);
    EXPECT_EQ(SetupLandingMotion::flipped(panel, lower), QRectF(300, 1860, 400, 300));
}
