// The mini orb's values per mood and its blink, its window's one shared
// timeline, which stands still in a static render and while the orbs are
// not shown, and the icon art, whose smaller picture is the larger halved.

#include "OffscreenWindow.h"

#include "HelvaneUI/activity/AppIconArtLook.h"
#include "HelvaneUI/activity/MiniOrbLook.h"
#include "HelvaneUI/activity/MiniOrbTimeline.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QQuickItem>

#include <gtest/gtest.h>

#include <cmath>

using namespace std::chrono_literals;
using Mood = MiniOrbMood::Mood;

TEST(MiniOrb, ValuesOfEachMoodAtAFixedTime) {
    // At t = 10 no blink is under way: (10 + 1.3) mod 4.2 = 2.9.
    constexpr double t = 10;
    struct Case {
        Mood mood;
        double level;
        double eyeShift;
        double eyeHeight;
        double bob;
        double glowOpacity;
        double glowRadius;
    };
    // The eye shift and the hop are sines of the time: at t = 10 idle uses 0.45 × 10 = 4.5,
    // working 1.7 × 10 = 17 and needs-you 3.2 × 10 = 32. Listening is linear in the level instead:
    // at 0.5 the glow is 0.55 + 0.4 × 0.5 = 0.75, its radius 4 + 5 × 0.5 = 6.5 and the bob −1.5 ×
    // 0.5 = −0.75.
    const Case cases[] = {
        {Mood::Idle, 0, 1.1 * std::sin(4.5), 4.2, 0, 0.35, 3},
        {Mood::Working, 0, 1.6 + 0.9 * std::sin(17), 4.2, 0, 0.35, 3},
        {Mood::NeedsYou, 0, 1.8, 5.2, -1.6 * std::abs(std::sin(32)), 0.35, 3},
        {Mood::Listening, 0, 0, 4.2, 0, 0.55, 4},
        {Mood::Listening, 1, 0, 4.2, -1.5, 0.95, 9},
        {Mood::Listening, 0.5, 0, 4.2, -0.75, 0.75, 6.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.mood) << " level " << c.level);
        const MiniOrbLook look = MiniOrbLook::of(c.mood, c.level, t);
        EXPECT_FALSE(look.smiles);
        EXPECT_NEAR(look.eyeShift, c.eyeShift, 1e-12);
        EXPECT_NEAR(look.eyeHeight, c.eyeHeight, 1e-12);
        // Equal to the full eye height because the blink is 0 at this time; the two part during a
        // blink.
        EXPECT_NEAR(look.shownEyeHeight, c.eyeHeight, 1e-12);
        EXPECT_NEAR(look.bob, c.bob, 1e-12);
        EXPECT_NEAR(look.glowOpacity, c.glowOpacity, 1e-12);
        EXPECT_NEAR(look.glowRadius, c.glowRadius, 1e-12);
        EXPECT_EQ(look.blink, 0);
        EXPECT_EQ(look.eyeGap, 4.4);
        EXPECT_EQ(look.eyeLift, 0.4);
    }
    // Happy smiles with arcs: no blink, no shift, no bob, the row higher.
    const MiniOrbLook happy = MiniOrbLook::of(Mood::Happy, 1, 2.9 - 1.3 + 4.2 * 100);
    EXPECT_TRUE(happy.smiles);
    EXPECT_EQ(happy.blink, 0);
    EXPECT_EQ(happy.eyeShift, 0);
    EXPECT_EQ(happy.bob, 0);
    EXPECT_EQ(happy.eyeGap, 4.2);
    EXPECT_EQ(happy.eyeLift, 0.5);
    EXPECT_EQ(happy.glowOpacity, 0.35);
    // Needs you hops up to 1.6 points about every 0.98 s.
    EXPECT_NEAR(MiniOrbLook::of(Mood::NeedsYou, 0, M_PI / 6.4).bob, -1.6, 1e-12);
    EXPECT_NEAR(MiniOrbLook::of(Mood::NeedsYou, 0, M_PI / 3.2).bob, 0, 1e-12);
}

TEST(MiniOrb, BlinksWithinAWindowOfElevenHundredthsEveryFourPointTwoSeconds) {
    // c = (t + 1.3) mod 4.2; t = 2.9 + 4.2·n starts a window.
    const double start = 2.9 + 4.2 * 300;
    struct Case {
        double into;
        double blink;
    };
    // The blink is a triangle: it rises to 1 at 0.055 and falls to 0 at 0.11. Just before the end
    // it is (0.11 − 0.1099) / 0.055 = 0.0018. The tolerance takes up the rounding of the remainder
    // at such a large t, which may fall on either side of the window's start.
    const Case cases[] = {{-0.01, 0}, {0, 0}, {0.0275, 0.5}, {0.055, 1}, {0.0825, 0.5}, {0.1099, 0.0018}, {0.11, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.into);
        EXPECT_NEAR(MiniOrbLook::blinkAt(start + c.into), c.blink, 1e-3);
    }
    EXPECT_NEAR(MiniOrbLook::blinkAt(-1.3 + 0.055), 1, 1e-9) << "before the reference date too";
    // Mid-blink the eyes are a 0.6-point line, never less.
    const MiniOrbLook shut = MiniOrbLook::of(Mood::NeedsYou, 0, start + 0.055);
    EXPECT_NEAR(shut.blink, 1, 1e-9);
    // The height of 5.2 shrinks to about nothing at the peak, so the lower bound of 0.6 decides
    // and the comparison can be exact.
    EXPECT_EQ(shut.shownEyeHeight, 0.6);
    // The same instant, at which another mood has its eyes shut: a smile does not blink.
    EXPECT_EQ(MiniOrbLook::of(Mood::Happy, 0, start + 0.055).blink, 0);
}

namespace {

const QByteArray threeOrbs = R"(
    Row {
        spacing: 8
        MiniOrb { objectName: "first"; mood: MiniOrbMood.Idle }
        MiniOrb { objectName: "second"; mood: MiniOrbMood.Working }
        MiniOrb { objectName: "third"; mood: MiniOrbMood.NeedsYou }
    }
)";

// Reads the time the orb itself is drawn with, from its own ticker object, and not the timeline's.
// Comparing orbs this way shows whether the shared tick has reached each of them.
double secondsOf(const OffscreenWindow& scene, const char* name) {
    auto* orb = scene.find(name);
    return orb->findChild<QObject*>(QStringLiteral("miniOrbTicker"))->property("seconds").toDouble();
}

}  // namespace

TEST(MiniOrb, TheOrbsOfAWindowShareOneTimelineOfAtMostThirtyTicksASecond) {
    // Must exist before the scene, so that the timeline starts on the fake time; being declared
    // first, it also outlives the scene.
    testsupport::FakeClock clock;
    OffscreenWindow scene(threeOrbs, 100, 30, {});
    MiniOrbTimeline* timeline = MiniOrbTimeline::of(scene.window());
    ASSERT_TRUE(timeline->isTicking());
    const double started = secondsOf(scene, "first");
    EXPECT_NEAR(started, MiniOrbTimeline::secondsNow(), 1e-9);
    // The fake clock stands at 1800000000 Unix seconds; taking off the Unix time of the start of
    // 2001 gives the orbs' scale.
    EXPECT_NEAR(MiniOrbTimeline::secondsNow(), 1800000000.0 - 978307200.0, 1e-9) << "seconds since 2001";

    clock.advance(1s);
    // 1000 / 34 = 29.4, so 29 ticks fit in the second. The last falls at 29 × 34 = 986 ms, and
    // that is the time the orbs show, not the full second.
    EXPECT_EQ(timeline->ticks(), 29) << "one tick every 34 ms, for all three";
    for (const char* name : {"first", "second", "third"}) {
        EXPECT_NEAR(secondsOf(scene, name), started + 0.986, 1e-9) << name;
    }

    // A hidden orb leaves the timeline; once none is shown it stops.
    for (const char* name : {"first", "second"}) {
        qobject_cast<QQuickItem*>(scene.find(name))->setVisible(false);
    }
    EXPECT_TRUE(timeline->isTicking());
    qobject_cast<QQuickItem*>(scene.find("third"))->setVisible(false);
    EXPECT_FALSE(timeline->isTicking());
    // Kept to show that a whole second passing on the clock no longer reaches a hidden orb.
    const double hidden = secondsOf(scene, "first");
    clock.advance(1s);
    EXPECT_EQ(secondsOf(scene, "first"), hidden);

    // A hidden window stops it too.
    qobject_cast<QQuickItem*>(scene.find("third"))->setVisible(true);
    EXPECT_TRUE(timeline->isTicking());
    scene.window()->hide();
    EXPECT_FALSE(timeline->isTicking());
    scene.window()->show();
    EXPECT_TRUE(timeline->isTicking());
    // A second went by while the orbs were hidden. On return they take the current time at once
    // and do not go on from the old value.
    EXPECT_NEAR(secondsOf(scene, "third"), MiniOrbTimeline::secondsNow(), 1e-9) << "shown again at the time of now";
}

TEST(MiniOrb, AStaticRenderOrReducedMotionIsOneStillFrame) {
    for (const bool isStatic : {true, false}) {
        SCOPED_TRACE(isStatic ? "static render" : "reduce motion");
        testsupport::FakeClock clock;
        // Exactly one of the two reasons for standing still is set in each round, so each is shown
        // to be enough without the other.
        OffscreenWindow scene(threeOrbs, 100, 30, {true, OffscreenWindow::Look{}.scheme, isStatic, !isStatic});
        const QImage before = scene.grab();
        const double drawn = secondsOf(scene, "second");
        EXPECT_FALSE(MiniOrbTimeline::of(scene.window())->isTicking());
        // Not even a timer may be waiting: a still window must cause no wake-ups.
        EXPECT_EQ(clock.pendingCount(), 0);
        clock.advance(2s);
        EXPECT_EQ(secondsOf(scene, "second"), drawn);
        EXPECT_EQ(scene.grab(), before);
    }
}

TEST(AppIconArt, MeasuresAtTheFullSize) {
    // Some measures are shares of the size and others of the tile. The rim is 0.004 × 1024 = 4.096
    // and the glow's blur 0.05 × 1024 = 51.2, but the corner is 0.225 × 824 = 185.4 and the face
    // 0.56 × 824 = 461.44.
    const AppIconArtLook look = AppIconArtLook::of(1024);
    EXPECT_DOUBLE_EQ(look.tile, 824);
    EXPECT_NEAR(look.cornerRadius, 185.4, 1e-9);
    EXPECT_NEAR(look.rim, 4.096, 1e-9);
    EXPECT_NEAR(look.tileShadowBlur, 20.48, 1e-9);
    EXPECT_NEAR(look.tileShadowDrop, 12.288, 1e-9);
    EXPECT_NEAR(look.glowWidth, 609.76, 1e-9);
    EXPECT_NEAR(look.glowBlur, 51.2, 1e-9);
    EXPECT_NEAR(look.face, 461.44, 1e-9);
    EXPECT_NEAR(look.gaze.x(), 9.888, 1e-9);
    EXPECT_NEAR(look.gaze.y(), -3.296, 1e-9);
    EXPECT_NEAR(look.faceShadowBlur, 30.72, 1e-9);
    EXPECT_NEAR(look.faceShadowDrop, 20.48, 1e-9);
    // Size 0 is allowed and must give zero measures.
    const AppIconArtLook none = AppIconArtLook::of(0);
    EXPECT_EQ(none.tile, 0);
    EXPECT_EQ(none.face, 0);
}

TEST(AppIconArt, TheSmallerPictureIsTheLargerHalved) {
    OffscreenWindow large("AppIconArt { size: 1024 }", 1024, 1024, {});
    OffscreenWindow small("AppIconArt { size: 512 }", 512, 512, {});
    // Both pictures go to a format without alpha, so that the comparison is of colours alone.
    const QImage big = large.grab().convertToFormat(QImage::Format_RGB32);
    const QImage half = small.grab().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(big.save(testsupport::artefactPath(QStringLiteral("helvaneui-activity"), QStringLiteral("icon-1024"))));
    EXPECT_TRUE(half.save(testsupport::artefactPath(QStringLiteral("helvaneui-activity"), QStringLiteral("icon-512"))));
    const QImage shrunk = big.scaled(half.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int differing = 0;
    // Every second pixel in both directions is a quarter of the picture, which is why the limit
    // below divides by 4 before taking one percent: at 512 × 512 that is 65536 samples and fewer
    // than 655 may differ.
    for (int y = 0; y < half.height(); y += 2) {
        for (int x = 0; x < half.width(); x += 2) {
            differing += !nearColour(shrunk.pixelColor(x, y), half.pixelColor(x, y), 10);
        }
    }
    EXPECT_LT(differing, half.width() * half.height() / 4 / 100) << "at most one percent of the pixels differ";
    // The face's left eye, moved right and up: its centre at 256 − 16.15 −
    // 10.38 + 4.94 across and 256 − 1.65 down; the tile's dark corner and
    // the margin around it.
    const double ratio = half.devicePixelRatio();
    auto at = [&](double x, double y) { return half.pixelColor(int(x * ratio), int(y * ratio)); };
    EXPECT_TRUE(nearColour(at(234.4, 254.4), QColor(32, 35, 44), 8)) << qPrintable(at(234.4, 254.4).name());
    EXPECT_TRUE(nearColour(at(256, 60), QColor(36, 38, 45), 10)) << qPrintable(at(256, 60).name());
    EXPECT_TRUE(nearColour(at(256, 450), QColor(8, 9, 11), 10)) << qPrintable(at(256, 450).name());
}
