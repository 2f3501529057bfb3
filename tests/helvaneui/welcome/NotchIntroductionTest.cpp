// The notch introduction: where the orb looks for a pointer over the box
// (moved there by real pointer events on the drawn view), the dot burst on
// a manual clock, reduce motion, and the caption and spoken name that
// follow the notch.

#include "HelvaneUI/welcome/NotchIntroductionModel.h"
#include "HelvaneUI/welcome/ShimmerTitle.h"

#include "OffscreenWindow.h"
#include "WelcomeScene.h"

#include "support/EventLoop.h"
#include "support/FakeClock.h"
#include "support/LinuxWords.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace std::chrono_literals;

// Compares each coordinate within a small tolerance, since divisions such as -16 / 11 need not
// come out the same to the last bit.
void expectPoint(QPointF actual, QPointF expected) {
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9);
}

}  // namespace

TEST(NotchIntroduction, GazeFollowsThePointerWithinItsClamp) {
    struct Case {
        QPointF pointer;
        QPointF gaze;
    };
    // The gaze is the offset from (124, 16), divided by 18 across and 11 down, then held within
    // 3.5 and 2.5 either way. So (133, 21.5) gives 9 / 18 and 5.5 / 11, both 0.5, while (248, 68)
    // gives about 6.9 and 4.7 and is cut to (3.5, 2.5).
    const Case cases[] = {
        {{0, 0}, {-3.5, -16.0 / 11}}, {{248, 68}, {3.5, 2.5}},      {{124, 16}, {0, 0}},
        {{133, 21.5}, {0.5, 0.5}},    {{-500, -500}, {-3.5, -2.5}},
    };
    for (const Case& c : cases) {
        // Names the pointer in a failure, since all cases share the same check.
        SCOPED_TRACE(testing::Message() << c.pointer.x() << ", " << c.pointer.y());
        expectPoint(NotchIntroductionModel::gazeFor(c.pointer), c.gaze);
    }
}

TEST(NotchIntroduction, RealPointerEventsMoveTheEyes) {
    // Declared before the scene, so it is there while the scene is built and is still there when
    // the scene goes.
    testsupport::FakeClock clock;
    OffscreenWindow scene(welcomescene::introduction(), 320, 140, {});
    auto* model = welcomescene::introductionModel(scene);
    ASSERT_TRUE(model);
    const QRectF box = welcomescene::placed(scene, "notchBox");
    // gazeFor takes coordinates of a box of this size, with 124 as half its width. With another
    // size the expected values below would not mean the same points.
    ASSERT_EQ(box.size(), QSizeF(248, 68));
    welcomescene::pointerTo(scene, box.topLeft());
    expectPoint(model->gaze(), {-3.5, -16.0 / 11});
    welcomescene::pointerTo(scene, box.topLeft() + QPointF(124, 16));
    expectPoint(model->gaze(), {0, 0});
    // Half a unit inside the far corner, so that the pointer is still over the box; both
    // coordinates are well past the clamp, which makes the gaze (3.5, 2.5).
    welcomescene::pointerTo(scene, box.topLeft() + QPointF(247.5, 67.5));
    expectPoint(model->gaze(), NotchIntroductionModel::gazeFor({247.5, 67.5}));
    welcomescene::pointerTo(scene, QPointF(2, 135));
    expectPoint(model->gaze(), {0, 0});  // the pointer gone
}

// Dot i stands at i times 30 degrees, measured from (124, 15). Its distance starts at 14 and grows
// with progress by 18, 22 or 26, the three taking turns from dot to dot, while its opacity falls
// from 0.74 to 0.
TEST(NotchIntroduction, TheBurstsTwelveDots) {
    const QList<BurstDot> start = NotchIntroductionModel::burstDots(0);
    ASSERT_EQ(start.size(), 12);
    for (const BurstDot& dot : start) {
        EXPECT_NEAR(dot.opacity, 0.74, 1e-12);
    }
    // Exact comparison works here because the angle is 0: the cosine is 1 and the sine is 0, so
    // the distance of 14 goes wholly into x.
    EXPECT_EQ(start[0].rect, QRectF(124 + 14, 15, 2.2, 2.2)) << "straight right, on the large radius's start";
    EXPECT_NEAR(start[3].rect.x(), 124, 1e-9) << "straight down";
    EXPECT_NEAR(start[3].rect.y(), 14 + 15, 1e-9);
    EXPECT_EQ(start[1].rect.size(), QSizeF(1.3, 1.3));

    const QList<BurstDot> half = NotchIntroductionModel::burstDots(0.5);
    EXPECT_NEAR(half[0].opacity, 0.37, 1e-12);
    // Halfway, dot 0 has gone 9 of its 18 units: 124 + 9 + 14 = 147.
    EXPECT_NEAR(half[0].rect.x(), 124 + 0.5 * 18 + 14, 1e-9);
    // Dot 4 takes the second distance and stands at 120 degrees. Its radius is 11 + 14 = 25, which
    // puts x at 124 - 12.5 = 111.5.
    EXPECT_NEAR(half[4].rect.x(), 124 + std::cos(4 * M_PI / 6) * (0.5 * 22 + 14), 1e-9);
    EXPECT_NEAR(half[4].rect.y(), std::abs(std::sin(4 * M_PI / 6)) * (0.5 * 22 + 14) + 15, 1e-9);
    // Dot 8 stands at 240 degrees, where the sine is negative. The absolute value turns it
    // downwards: radius 13 + 14 = 27 gives y of about 23.4 + 15 = 38.4.
    EXPECT_NEAR(half[8].rect.y(), std::abs(std::sin(8 * M_PI / 6)) * (0.5 * 26 + 14) + 15, 1e-9)
        << "dots above the line fold below it";

    const QList<BurstDot> end = NotchIntroductionModel::burstDots(1);
    EXPECT_EQ(end[0].opacity, 0);
    // The final distances of the first three dots are 14 plus 18, 22 and 26, that is 32, 36 and
    // 40.
    EXPECT_NEAR(end[0].rect.x(), 124 + 32, 1e-9);
    EXPECT_NEAR(end[1].rect.x(), 124 + std::cos(M_PI / 6) * 36, 1e-9);
    EXPECT_NEAR(end[2].rect.x(), 124 + std::cos(2 * M_PI / 6) * 40, 1e-9);
}

TEST(NotchIntroduction, TheBurstRunsOnTheClockAndEndsEvenIfTheNotchClosed) {
    testsupport::FakeClock clock;
    NotchIntroductionModel model;
    EXPECT_FALSE(model.pulsing());
    model.toggle();
    EXPECT_TRUE(model.expanded());
    EXPECT_TRUE(model.pulsing());
    EXPECT_EQ(model.burstProgress(), 0);
    // The burst moves in steps of 34 ms, so the clock is advanced by whole steps: after seven of
    // them the progress is 238 of 480 ms. Any other amount would leave the progress behind the
    // clock.
    clock.advance(34ms * 7);
    EXPECT_NEAR(model.burstProgress(), 0.238 / 0.48, 1e-9) << "stepped no more than 30 times a second";
    model.toggle();
    EXPECT_FALSE(model.expanded());
    EXPECT_TRUE(model.pulsing()) << "closing leaves the burst running";
    clock.advance(34ms * 7);
    EXPECT_NEAR(model.burstProgress(), 0.476 / 0.48, 1e-9) << "the dots' last step, nearly gone";
    EXPECT_TRUE(model.pulsing());
    // 490 - 476 - 1 is 13 ms, which brings the clock to 489 ms. The burst must still run there and
    // be over one millisecond later, 10 ms after its 480 ms of movement.
    clock.advance(490ms - 34ms * 14 - 1ms);
    EXPECT_TRUE(model.pulsing());
    clock.advance(1ms);
    EXPECT_FALSE(model.pulsing()) << "cleared 0.49 s after it began";
    EXPECT_EQ(clock.pendingCount(), 0) << "nothing ticks once it ended";
}

TEST(NotchIntroduction, ASecondOpeningRestartsTheBurst) {
    testsupport::FakeClock clock;
    NotchIntroductionModel model;
    model.toggle();
    clock.advance(300ms);
    // The first call closes the notch and the second opens it again at the same instant, 300 ms
    // into the first burst.
    model.toggle();
    model.toggle();
    EXPECT_EQ(model.burstProgress(), 0) << "from its beginning again";
    // Now 600 ms after the first opening, past the 490 ms at which that burst would have been
    // cleared, but just 300 ms into the second. An end left over from the first would have stopped
    // it.
    clock.advance(300ms);
    EXPECT_TRUE(model.pulsing()) << "the first burst's end no longer counts";
    // 300 + 190 makes the second burst's full 490 ms.
    clock.advance(190ms);
    EXPECT_FALSE(model.pulsing());
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST(NotchIntroduction, CaptionAndSpokenNameFollowTheNotch) {
    NotchIntroductionModel model;
    EXPECT_EQ(model.caption(), QStringLiteral("Click the orb to try Helvane."));
    EXPECT_EQ(model.accessibleName(), QStringLiteral("Open the preview of Helvane"));
    EXPECT_EQ(model.notchFrame(), QSizeF(74, 38));
    QSignalSpy caption(&model, &NotchIntroductionModel::captionChanged);
    // Set before the toggle so that opening starts no burst; this test has no manual clock to run
    // one on.
    model.setReduceMotion(true);
    model.toggle();
    EXPECT_EQ(model.caption(), QStringLiteral("On your computer, hover at the top or press Ctrl+Alt+Space."));
    EXPECT_EQ(model.accessibleName(), QStringLiteral("Close the preview of Helvane"));
    EXPECT_EQ(model.notchFrame(), QSizeF(118, 60));
    model.setOpenShortcut(QStringLiteral("Super+P"));
    EXPECT_EQ(model.caption(), QStringLiteral("On your computer, hover at the top or press Super+P."));
    // An empty shortcut drops the whole "or press" part instead of leaving it without a key.
    model.setOpenShortcut(QString());
    EXPECT_EQ(model.caption(), QStringLiteral("On your computer, hover at the top.")) << "no key bound";
    // One for the opening and one for each shortcut change, all made while the notch was open.
    EXPECT_EQ(caption.count(), 3);
    model.toggle();
    EXPECT_EQ(model.caption(), QStringLiteral("Click the orb to try Helvane."));
    EXPECT_EQ(model.accessibleName(), QStringLiteral("Open the preview of Helvane"));
}

TEST(NotchIntroduction, EveryTextReadsTrueOnLinux) {
    NotchIntroductionModel model;
    model.setReduceMotion(true);
    EXPECT_EQ(model.openedLabel(), QStringLiteral("Helvane opened"));
    // The model starts closed and is toggled at the end of each pass, so open matches its state
    // and labels a failure correctly. All three texts are checked in both states.
    for (const bool open : {false, true}) {
        for (const QString& text : {model.caption(), model.accessibleName(), model.openedLabel()}) {
            EXPECT_EQ(testsupport::untrueOnLinux(text), QString()) << open << ": " << text.toStdString();
        }
        model.toggle();
    }
}

TEST(NotchIntroduction, UnderReduceMotionNoBurstNoGazeAndAStillTitle) {
    testsupport::FakeClock clock;
    OffscreenWindow::Look look;
    look.reduceMotion = true;
    OffscreenWindow scene(welcomescene::welcomePage(), 460, 420, look);
    auto* model = welcomescene::introductionModel(scene);
    ASSERT_TRUE(model);
    EXPECT_FALSE(model->openMotion().animated);
    EXPECT_FALSE(model->gazeMotion().animated);
    EXPECT_TRUE(model->handFade().animated) << "the hand only fades";
    auto* title = qobject_cast<ShimmerTitle*>(scene.find("welcomeTitle"));
    ASSERT_TRUE(title);
    QSignalSpy phase(title, &ShimmerTitle::phaseChanged);

    const QRectF box = welcomescene::placed(scene, "notchBox");
    // With motion allowed this point would turn the eyes to (-3.5, -6 / 11).
    welcomescene::pointerTo(scene, box.topLeft() + QPointF(10, 10));
    expectPoint(model->gaze(), {0, 0});
    welcomescene::clickAt(scene, welcomescene::placed(scene, "orbButton").center());
    EXPECT_TRUE(model->expanded());
    EXPECT_FALSE(model->pulsing()) << "no burst";
    // Read straight after the click, without advancing the clock, so a size still on its way would
    // fail.
    EXPECT_EQ(welcomescene::placed(scene, "orbButton").size(), QSizeF(118, 63)) << "opened at once";
    // A second is room for many steps of the title's band. Pending events are handled before
    // counting, so a late change would be seen.
    clock.advance(1s);
    testsupport::drainEvents();
    EXPECT_EQ(phase.count(), 0) << "the title's band stands still";
}

TEST(NotchIntroduction, TheTitleSweepsOnTheClock) {
    testsupport::FakeClock clock;
    // The sweep is counted from this instant, which is why the phase is exactly at its start here.
    clock.setNow(QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC));
    EXPECT_NEAR(ShimmerTitle::phaseAt(clock.now()), -0.3, 1e-12);
    // Half of the 2.6 s: a steady sweep that begins at -0.3 and is at 0.525 now has 0.825 left to
    // go and ends at 1.35.
    EXPECT_NEAR(ShimmerTitle::phaseAt(clock.now().addMSecs(1300)), 0.525, 1e-12);
    EXPECT_NEAR(ShimmerTitle::phaseAt(clock.now().addMSecs(2600)), -0.3, 1e-12) << "every 2.6 s";
    // 1.3 s before the reference is also the middle of a sweep. A plain remainder of a negative
    // time would be negative and put the phase below -0.3.
    EXPECT_NEAR(ShimmerTitle::phaseAt(clock.now().addMSecs(-1300)), 0.525, 1e-12) << "before the reference too";

    OffscreenWindow scene(welcomescene::welcomePage(), 460, 420, {});
    auto* title = qobject_cast<ShimmerTitle*>(scene.find("welcomeTitle"));
    ASSERT_TRUE(title);
    QSignalSpy phase(title, &ShimmerTitle::phaseChanged);
    // Ten steps of 34 ms. As the last one falls exactly on the clock's time, the title's phase can
    // be compared with phaseAt for now.
    clock.advance(340ms);
    EXPECT_EQ(phase.count(), 10) << "at most 30 times a second";
    EXPECT_NEAR(title->phase(), ShimmerTitle::phaseAt(clock.now()), 1e-12);
}
