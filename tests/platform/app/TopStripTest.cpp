/*
 * Runs a table of screen layouts and panel frames through TopStrip::reserved and compares the
 * rectangle that comes back. The outcome turns on which screen holds the frame's centre and
 * whether that screen's top is the highest of the layout.
 */
#include "Platform/app/TopStrip.h"

#include <gtest/gtest.h>

namespace {

using platform::TopStrip;

struct Case {
    const char* name;
    QList<QRect> screens;
    QRect resting;
    // A null rectangle stands for no strip reserved.
    QRect reserved;
};

// The strip is measured from the desktop's top edge: only a screen touching
// it reserves one, from its top to the panel's resting bottom.
TEST(TopStrip, OnlyAScreenAtTheDesktopsTopEdgeReservesItsStrip) {
    const QRect left(0, 0, 1920, 1080);
    const QRect besideLeft(1920, 0, 1280, 1024);
    const QRect lowerBeside(1920, 200, 1280, 1024);
    const QRect belowLeft(0, 1080, 1920, 1080);
    // With this screen in the layout the desktop's top edge is at -1080, so the screen at 0 no
    // longer touches it.
    const QRect aboveLeft(0, -1080, 1920, 1080);
    // Worked centres: a frame at x 1500, 820 wide, has its centre near 1910, still on the left
    // screen; at 1700 it is near 2110, on the lower one. At 2150 it is near 2560, past the right
    // end (2420) of a screen 500 wide, so nothing is reserved. The island starts 8 below the edge
    // and is 160 high, so its strip runs from 0 and is 168 high.
    const Case cases[] = {
        {"one screen", {left}, QRect(550, 0, 820, 272), QRect(550, 0, 820, 272)},
        {"the upper of two stacked", {left, belowLeft}, QRect(550, 0, 820, 272), QRect(550, 0, 820, 272)},
        {"the lower of two stacked", {left, belowLeft}, QRect(550, 1080, 820, 272), QRect()},
        {"under a screen above it", {aboveLeft, left}, QRect(550, 0, 820, 272), QRect()},
        {"the upper one, above the origin",
         {aboveLeft, left},
         QRect(550, -1080, 820, 272),
         QRect(550, -1080, 820, 272)},
        {"beside another, tops level", {left, besideLeft}, QRect(2150, 0, 820, 169), QRect(2150, 0, 820, 169)},
        {"beside another, top lower", {left, lowerBeside}, QRect(2150, 200, 820, 169), QRect()},
        {"the higher of two side by side", {left, lowerBeside}, QRect(550, 0, 820, 169), QRect(550, 0, 820, 169)},
        {"an island under the top edge", {left}, QRect(550, 8, 820, 160), QRect(550, 0, 820, 168)},
        {"an empty frame", {left}, QRect(), QRect()},
        {"on no screen", {left}, QRect(4000, 0, 820, 272), QRect()},
        {"across two screens, on the higher one by its centre",
         {left, lowerBeside},
         QRect(1500, 0, 820, 169),
         QRect(1500, 0, 820, 169)},
        {"across two screens, on the lower one by its centre",
         {left, lowerBeside},
         QRect(1700, 200, 820, 169),
         QRect()},
        {"beside another, made too narrow for the frame's centre",
         {left, QRect(1920, 0, 500, 1024)},
         QRect(2150, 0, 820, 169),
         QRect()},
        {"mirrored on a smaller screen at the same place",
         {left, QRect(0, 0, 1280, 720)},
         QRect(230, 0, 820, 272),
         QRect(230, 0, 820, 272)},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(TopStrip::reserved(row.resting, row.screens), row.reserved) << row.name;
    }
}

}  // namespace
