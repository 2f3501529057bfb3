// The stage's drawing rules: the screen it takes, the values of a change
// of slides, the fit of a slide and how a piece comes in.

#include "Cuewell/talks/views/StageLook.h"
#include "Cuewell/talks/views/Stage.h"

#include <gtest/gtest.h>

namespace {

platform::ScreenInfo::Screen lookScreen(const char* name, int x) {
    platform::ScreenInfo::Screen screen;
    screen.name = QString::fromUtf8(name);
    screen.geometry = QRect(x, 0, 1920, 1080);
    return screen;
}

TEST(StageLookTest, TheStageTakesTheFirstExternalScreen) {
    struct Case {
        QList<const char*> names;
        std::optional<qsizetype> chosen;
    };
    const QList<Case> cases = {
        // The built-in panel listed first: the second screen.
        {{"eDP-1", "HDMI-1"}, 1},
        // Two external screens and the panel: the first external one.
        {{"eDP-1", "DP-1", "HDMI-1"}, 1},
        // Only the computer's panels, or screens without names: the last.
        {{"eDP-1", "LVDS-1"}, 1},
        {{"", "eDP-1", ""}, 2},
        // One screen, built in or not: that one.
        {{"eDP-1"}, 0},
        {{"HDMI-1"}, 0},
        {{}, std::nullopt},
    };
    for (const Case& each : cases) {
        QList<platform::ScreenInfo::Screen> screens;
        for (const char* name : each.names) {
            screens.append(lookScreen(name, int(screens.size()) * 1920));
        }
        EXPECT_EQ(Stage::screen(screens), each.chosen) << each.names.size();
    }
}

TEST(StageLookTest, APushAndAZoomHalfwayThrough) {
    const StageTransition push = StageLook::transition(StageLook::Push, false, 0.5, true, 1920);
    EXPECT_DOUBLE_EQ(push.comingOffset, 960);
    EXPECT_DOUBLE_EQ(push.leavingOffset, -288);
    EXPECT_DOUBLE_EQ(push.leavingDim, 0.225);
    // The veil, like the ground behind the slides, is black.
    EXPECT_EQ(StageLook::ground(), QColor(Qt::black));
    EXPECT_DOUBLE_EQ(push.comingOpacity, 1);
    EXPECT_TRUE(push.comingBars);
    // Going back, the new slide comes from the left.
    const StageTransition back = StageLook::transition(StageLook::Push, false, 0.5, false, 1920);
    EXPECT_DOUBLE_EQ(back.comingOffset, -960);
    EXPECT_DOUBLE_EQ(back.leavingOffset, 288);

    const StageTransition zoom = StageLook::transition(StageLook::Zoom, false, 0.5, true, 1920);
    EXPECT_DOUBLE_EQ(zoom.leavingScale, 1.6);
    EXPECT_DOUBLE_EQ(zoom.leavingOpacity, 0.25);
    EXPECT_DOUBLE_EQ(zoom.comingScale, 0.81);
    EXPECT_DOUBLE_EQ(zoom.comingOpacity, 0.8);
    EXPECT_FALSE(zoom.comingBars);
    EXPECT_DOUBLE_EQ(StageLook::transition(StageLook::Zoom, false, 0.8, true, 1920).leavingOpacity, 0);

    // A fade, and any entry under reduced motion, fades the new slide in.
    for (const auto& plain : {StageLook::transition(StageLook::Fade, false, 0.5, true, 1920),
                              StageLook::transition(StageLook::Push, true, 0.5, true, 1920),
                              StageLook::transition(StageLook::Zoom, true, 0.5, true, 1920)}) {
        EXPECT_DOUBLE_EQ(plain.comingOpacity, 0.5);
        EXPECT_DOUBLE_EQ(plain.comingOffset, 0);
        EXPECT_DOUBLE_EQ(plain.leavingScale, 1);
        EXPECT_DOUBLE_EQ(plain.leavingDim, 0);
    }
    // Done: every entry shows the slide in place.
    for (const StageLook::Entry entry : {StageLook::Push, StageLook::Zoom, StageLook::Fade}) {
        const StageTransition done = StageLook::transition(entry, false, 1, true, 1920);
        EXPECT_DOUBLE_EQ(done.comingOpacity, 1) << entry;
        EXPECT_DOUBLE_EQ(done.comingScale, 1) << entry;
        EXPECT_DOUBLE_EQ(done.comingOffset, 0) << entry;
    }
}

TEST(StageLookTest, ASlideKeepsItsShapeInItsRoom) {
    // Wider than the screen: bars above and below.
    EXPECT_EQ(StageLook::fit(QSizeF(2000, 800), QSizeF(1920, 1080)), QSizeF(1920, 768));
    // Narrower: bars at the sides.
    EXPECT_EQ(StageLook::fit(QSizeF(1200, 900), QSizeF(1920, 1080)), QSizeF(1440, 1080));
    EXPECT_EQ(StageLook::fit(QSizeF(4320, 2430), QSizeF(1728, 972)), QSizeF(1728, 972));
    EXPECT_EQ(StageLook::fit(QSizeF(), QSizeF(1920, 1080)), QSizeF());
}

TEST(StageLookTest, EachWayOfComingIn) {
    struct Case {
        StageLook::Coming coming;
        double away;
        PieceComing look;
    };
    const double step = 10;
    const QList<Case> cases = {
        {StageLook::Rise, 1, {0, 10, 1, 1, 1}},
        {StageLook::Rise, 0.5, {0.5, 5, 1, 1, 1}},
        {StageLook::Rise, 0, {1, 0, 1, 1, 1}},
        // A spring past its place: the movement overshoots, the opacity not.
        {StageLook::Rise, -0.1, {1, -1, 1, 1, 1}},
        {StageLook::Grow, 1, {0, 0, 0.78, 1, 1}},
        {StageLook::Grow, 0.5, {0.8, 0, 0.89, 1, 1}},
        {StageLook::Grow, -0.1, {1, 0, 1.022, 1, 1}},
        {StageLook::Wipe, 0.25, {1, 0, 1, 0.75, 1}},
        {StageLook::Wipe, -0.1, {1, 0, 1, 1, 1}},
        {StageLook::Up, 0.25, {1, 0, 1, 1, 0.75}},
        {StageLook::Up, 1, {1, 0, 1, 1, 0}},
    };
    for (const Case& each : cases) {
        const PieceComing look = StageLook::piece(each.coming, each.away, step);
        EXPECT_NEAR(look.opacity, each.look.opacity, 1e-9) << each.coming << " at " << each.away;
        EXPECT_NEAR(look.drop, each.look.drop, 1e-9) << each.coming << " at " << each.away;
        EXPECT_NEAR(look.scale, each.look.scale, 1e-9) << each.coming << " at " << each.away;
        EXPECT_NEAR(look.shownWidth, each.look.shownWidth, 1e-9) << each.coming << " at " << each.away;
        EXPECT_NEAR(look.shownHeight, each.look.shownHeight, 1e-9) << each.coming << " at " << each.away;
    }
    // A piece without a manner of its own rises.
    const StageLook look;
    EXPECT_EQ(look.comingOf({{QStringLiteral("203"), int(StageLook::Wipe)}}, 2, 3), int(StageLook::Wipe));
    EXPECT_EQ(look.comingOf({{QStringLiteral("203"), int(StageLook::Wipe)}}, 2, 4), int(StageLook::Rise));
    EXPECT_EQ(look.comingOf({}, 0, 0), int(StageLook::Rise));
}

}  // namespace
