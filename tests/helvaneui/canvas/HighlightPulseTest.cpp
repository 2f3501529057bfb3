// The highlight pulse: its beats on the stepped clock, the rows that never
// move (off, still), a pulse cut short, and the scale a drawn row takes.

#include "BlockScene.h"

#include "HelvaneUI/canvas/HighlightBeats.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"
#include "support/SteppedAnimations.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// The scale at each millisecond the beats change it, over two seconds.
QList<std::pair<int, double>> scaleChanges(testsupport::FakeClock& clock, HighlightBeats& beats) {
    QList<std::pair<int, double>> changes;
    double last = beats.scale();
    for (int ms = 1; ms <= 2000; ++ms) {
        clock.advance(1ms);
        if (beats.scale() != last) {
            last = beats.scale();
            changes.append({ms, last});
        }
    }
    return changes;
}

TEST(HighlightPulse, SwellsAndSettlesTwiceWhenShownHighlighted) {
    testsupport::FakeClock clock;
    HighlightBeats beats;
    beats.setOn(true);
    EXPECT_EQ(beats.scale(), 1);
    beats.start();
    EXPECT_TRUE(beats.beat());
    EXPECT_EQ(beats.scale(), HighlightBeats::swell);
    EXPECT_EQ(beats.motion(), HighlightBeats::rise());
    const QList<std::pair<int, double>> expected{{260, 1.0}, {500, 1.025}, {760, 1.0}};
    EXPECT_EQ(scaleChanges(clock, beats), expected);
    EXPECT_EQ(beats.motion(), HighlightBeats::fall());
    EXPECT_FALSE(beats.running());
    EXPECT_FALSE(beats.beat());
    // Staying highlighted, it does not pulse again; showing anew does.
    clock.advance(5s);
    EXPECT_EQ(beats.scale(), 1);
    beats.start();
    EXPECT_EQ(beats.scale(), HighlightBeats::swell);
}

TEST(HighlightPulse, OffOrStillNeverMoves) {
    testsupport::FakeClock clock;
    HighlightBeats off;
    off.start();
    EXPECT_FALSE(off.running());
    EXPECT_TRUE(scaleChanges(clock, off).isEmpty());

    HighlightBeats still;
    still.setStaticRender(true);
    still.setOn(true);
    still.start();
    EXPECT_FALSE(still.running());
    EXPECT_FALSE(still.beat());
    EXPECT_TRUE(scaleChanges(clock, still).isEmpty());
}

TEST(HighlightPulse, ACutPulseSettlesAtOnceAndTurningOnPulsesAgain) {
    testsupport::FakeClock clock;
    HighlightBeats beats;
    beats.setOn(true);
    beats.start();
    clock.advance(100ms);
    // The row goes mid-pulse: at rest at once, without a spring.
    beats.stop();
    EXPECT_FALSE(beats.running());
    EXPECT_EQ(beats.scale(), 1);
    EXPECT_FALSE(beats.motion().animated);
    EXPECT_TRUE(scaleChanges(clock, beats).isEmpty());

    // Turned off while shown and pulsing, then on again: a new pulse.
    beats.start();
    clock.advance(300ms);
    beats.setOn(false);
    EXPECT_FALSE(beats.running());
    EXPECT_EQ(beats.scale(), 1);
    beats.setOn(true);
    EXPECT_TRUE(beats.running());
    EXPECT_EQ(beats.scale(), HighlightBeats::swell);
    // A still picture taken mid-pulse rests too.
    beats.setStaticRender(true);
    EXPECT_FALSE(beats.running());
    EXPECT_EQ(beats.scale(), 1);
}

// A highlighted row in a scene: the pulse's scale about the leading edge.
struct PulseScene {
    explicit PulseScene(bool isStatic)
        : scene("HighlightPulse { objectName: \"pulse\"; x: 10; y: 10; on: true\n"
                "    Rectangle { width: 200; height: 40; color: \"white\" } }",
                240, 80, {true, platform::DesktopAppearance::ColorScheme::dark, isStatic, false}) {}

    QQuickItem* pulse() const { return blockscene::sceneItem(scene, "pulse"); }
    double scale() const { return pulse()->property("pulseScale").toDouble(); }

    OffscreenWindow scene;
};

TEST(HighlightPulseView, TheRowSwellsFromItsLeadingEdgeAndRestsAtOne) {
    testsupport::FakeClock clock;
    testsupport::SteppedAnimations animations;
    PulseScene row(false);
    testsupport::drainEvents();
    animations.step(120ms);
    const double swollen = row.scale();
    EXPECT_GT(swollen, 1.01);
    // The leading edge's middle stays put while the row grows.
    QQuickItem* pulse = row.pulse();
    const QPointF leadingMiddle = pulse->mapToScene(QPointF(0, pulse->height() / 2));
    EXPECT_NEAR(leadingMiddle.x(), 10, 1e-6);
    EXPECT_NEAR(leadingMiddle.y(), 30, 1e-6);
    EXPECT_GT(pulse->mapToScene(QPointF(200, 0)).x(), 210 + 2);
    clock.advance(260ms);
    testsupport::drainEvents();
    animations.step(500ms);
    EXPECT_NEAR(row.scale(), 1, 2e-3);
    clock.advance(2s);
    testsupport::drainEvents();
    animations.step(2s);
    EXPECT_NEAR(row.scale(), 1, 1e-6);

    // Hidden mid-pulse, it is at rest at once.
    pulse->setVisible(false);
    pulse->setVisible(true);
    testsupport::drainEvents();
    animations.step(120ms);
    EXPECT_GT(row.scale(), 1.01);
    pulse->setVisible(false);
    EXPECT_EQ(row.scale(), 1);
    animations.step(500ms);
    EXPECT_EQ(row.scale(), 1);
}

TEST(HighlightPulseView, AStillPictureDrawsTheRowAtRest) {
    testsupport::FakeClock clock;
    testsupport::SteppedAnimations animations;
    PulseScene row(true);
    testsupport::drainEvents();
    animations.step(120ms);
    EXPECT_EQ(row.scale(), 1);
}

}  // namespace
