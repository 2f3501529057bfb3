// The desktop's top bar of each screen, told apart from the strips the
// program's own panels reserve.

#include "Platform/app/TopBars.h"

#include <gtest/gtest.h>

namespace {

using platform::TopBars;

// The work area shows a screen's bar while the program reserves no strip;
// while it reserves one, the work area begins below that strip on every
// screen, and the bar measured before stands.
TEST(TopBars, TheProgramsOwnStripIsNoBar) {
    const struct {
        const char* name;
        const char* screen;
        int workAreaTop;
        bool reserving;
        int bar;
    } steps[]{
        {"a screen with a bar", "eDP-1", 27, false, 27},
        {"a screen without one", "HDMI-1", 0, false, 0},
        {"the panel's strip on the first", "eDP-1", 272, true, 27},
        {"the same strip seen on the other", "HDMI-1", 272, true, 0},
        {"a screen not measured before", "DP-2", 272, true, 0},
        {"the strip taller as the panel grows", "eDP-1", 400, true, 27},
        {"the strip dropped, the bar gone", "eDP-1", 0, false, 0},
        {"reserving again", "eDP-1", 272, true, 0},
        {"a work area above the screen's top", "DP-2", -20, false, 0},
    };
    TopBars bars;
    for (const auto& step : steps) {
        EXPECT_EQ(bars.measure(QString::fromLatin1(step.screen), step.workAreaTop, step.reserving), step.bar)
            << step.name;
    }
}

}  // namespace
