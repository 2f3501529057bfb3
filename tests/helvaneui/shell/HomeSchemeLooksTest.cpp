// The reply bubble's fill and the put-away circle stand out from the
// window under both colour schemes: a faint white vanishes on the light
// window, so the light scheme takes its own fills.

#include "HelvaneUI/foundation/Palette.h"
#include "HelvaneUI/shell/HomeAnswerLooks.h"
#include "HelvaneUI/shell/HomePageLooks.h"

#include <QColor>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// How far a fill laid over the window's background moves its brightness,
// out of 255.
double standsOut(const QColor& fill, const QColor& background) {
    const double over = fill.alphaF() * fill.lightnessF() + (1 - fill.alphaF()) * background.lightnessF();
    return std::abs(over - background.lightnessF()) * 255;
}

}  // namespace

TEST(HomeSchemeLooks, TheBubbleAndThePutAwayCircleReadOnBothWindows) {
    struct Case {
        const char* scheme;
        Palette palette;
    };
    for (const Case& c : {Case{"dark", Palette::dark()}, Case{"light", Palette::light()}}) {
        EXPECT_GE(standsOut(HomeAnswerLooks::bubbleFill(c.palette), c.palette.background), 12) << c.scheme;
        EXPECT_GE(standsOut(HomePageLooks::putAwayFill(c.palette), c.palette.background), 12) << c.scheme;
    }
    EXPECT_EQ(HomePageLooks::putAwayFill(Palette::dark()), QColor(255, 255, 255, 20)) << "white at 0.08 on dark";
}
