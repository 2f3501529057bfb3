// The introduction's panel on the test run's display, on a virtual clock:
// where it stands, that only the drawn shape takes the pointer, what the
// caller is handed when the introduction ends, a skip before it opened, a
// second playing while one shows, and no screen at all.

#include "Desktop.h"
#include "PanelPicture.h"
#include "SilentNarration.h"

#include "Cuewell/onboarding/IntroModel.h"
#include "Cuewell/onboarding/views/Intro.h"
#include "Cuewell/prompter/PanelScreen.h"
#include "Platform/app/NotchPanelWindow.h"
#include "support/FakeClock.h"
#include "support/FrameTimes.h"

#include <QProcess>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

class IntroPanelFixture : public testing::Test {
protected:
    void SetUp() override {
        intro = std::make_unique<Intro>(voice.defaults, *voice.narrator, clock);
        intro->placement = [this] { return placement; };
        intro->screens = [this] { return screens; };
        intro->reduceMotion = [] { return false; };
        PanelScreen screen;
        screen.name = "test";
        screen.frame = QRectF(0, 0, 1280, 800);
        screen.statusBarThickness = 32;
        screen.simulatedNotchWidth = 185;
        screen.main = true;
        screens = {screen};
    }
    void TearDown() override { intro.reset(); }
    void play(bool goesOn) {
        intro->play(goesOn, [this](std::optional<QSizeF> size) { handed.append(size); });
    }

    testsupport::FakeClock clock;
    SilentNarration voice{clock, {}};
    std::unique_ptr<Intro> intro;
    QString placement = "notch";
    QList<PanelScreen> screens;
    QList<std::optional<QSizeF>> handed;
};

}  // namespace

TEST_F(IntroPanelFixture, StandsAtTheTopCentreAndTakesThePointerOnlyOnTheShape) {
    play(true);
    ASSERT_TRUE(intro->showing());
    EXPECT_EQ(intro->frame(), QRectF(370, 0, 540, 308));
    EXPECT_TRUE(intro->panel()->isVisible());
    // Without a housing the closed shape has no height: the panel keeps a
    // point of it at the top edge.
    EXPECT_EQ(intro->panel()->panelFrame(), QRectF(533.5, 0, 213, 1));
    clock.advance(200ms);
    EXPECT_EQ(intro->panel()->panelFrame(), QRectF(370, 0, 540, 308));

    placement = "island";
    intro->model()->skip();
    clock.advance(1s);
    play(false);
    EXPECT_EQ(intro->frame(), QRectF(370, 36, 540, 276)) << "the island floats 4 points under the top bar";
    EXPECT_EQ(intro->panel()->panelFrame(), QRectF(550, 36, 180, 36));
}

// Without a camera housing to hide it, the introduction grows out of the
// screen's top edge: its first frames, before it opens, draw no band the
// size of the simulated housing. On a white screen, read back from the X
// server.
TEST_F(IntroPanelFixture, TheFirstFramesDrawNoClosedBandWithoutAHousing) {
    walk::Desktop desktop;
    ASSERT_EQ(QProcess::execute("xsetroot", {"-solid", "white"}), 0);
    const QRect area(370, 0, 540, 308);
    ASSERT_TRUE(panelpicture::darkIn(desktop.picture().copy(area)).isEmpty()) << "the screen is white";
    play(true);
    ASSERT_TRUE(intro->showing());
    platform::NotchPanelWindow& panel = *intro->panel();
    const testsupport::FrameTimes frames(panel);
    ASSERT_NO_FATAL_FAILURE(
        panelpicture::expectNothingDarkInFrames(desktop, panel, frames, area, 3, QStringLiteral("intro-panel")));
    // The introduction opens: the pictures see it grow.
    clock.advance(200ms);
    EXPECT_TRUE(
        testsupport::runUntil([&] { return panelpicture::darkIn(desktop.picture().copy(area)).height() > 100; }));
}

TEST_F(IntroPanelFixture, HandsTheOpenSizeOnWhenTheTourFollowsAndNoneWhenItDoesNot) {
    for (const bool goesOn : {true, false}) {
        handed.clear();
        play(goesOn);
        platform::NotchPanelWindow* panel = intro->panel();
        clock.advance(3s);
        ASSERT_TRUE(intro->model()->asking());
        intro->model()->skip();
        if (goesOn) {
            ASSERT_EQ(handed.size(), 1);
            EXPECT_EQ(handed.constFirst(), QSizeF(540, 308));
            EXPECT_FALSE(intro->showing());
            EXPECT_TRUE(panel->isVisible()) << "the panel stays until the tour's is on the screen";
            clock.advance(149ms);
            EXPECT_TRUE(panel->isVisible());
            clock.advance(1ms);
        } else {
            EXPECT_TRUE(handed.isEmpty()) << "alone, it shrinks first";
            clock.advance(420ms);
            ASSERT_EQ(handed.size(), 1);
            EXPECT_EQ(handed.constFirst(), std::nullopt);
        }
        EXPECT_FALSE(intro->showing());
        clock.advance(1ms);
    }
}

TEST_F(IntroPanelFixture, ASkipBeforeItOpenedRemovesThePanelAndGoesOnWithNoSize) {
    for (const bool goesOn : {true, false}) {
        handed.clear();
        play(goesOn);
        clock.advance(150ms);
        intro->model()->skip();
        ASSERT_EQ(handed.size(), 1);
        EXPECT_EQ(handed.constFirst(), std::nullopt);
        EXPECT_FALSE(intro->showing());
        clock.advance(1s);
        EXPECT_EQ(handed.size(), 1);
    }
}

TEST_F(IntroPanelFixture, ASecondPlayingWhileOneShowsGoesOnAtOnceWithNoSize) {
    play(true);
    IntroModel* first = intro->model();
    play(true);
    ASSERT_EQ(handed.size(), 1);
    EXPECT_EQ(handed.constFirst(), std::nullopt);
    EXPECT_EQ(intro->model(), first) << "the first introduction plays on";
    first->skip();
    EXPECT_EQ(handed.size(), 2);
}

TEST_F(IntroPanelFixture, WithoutAScreenGoesOnAtOnce) {
    screens.clear();
    play(true);
    EXPECT_EQ(handed, (QList<std::optional<QSizeF>>{std::nullopt}));
    EXPECT_FALSE(intro->showing());
}
