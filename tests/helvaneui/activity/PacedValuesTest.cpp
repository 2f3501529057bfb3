// Values paced on their window's shared timeline. A number moves to a new
// target along its motion's curve one tick at a time, at most 30 steps a
// second however often the target changes, and leaves the timeline once it
// has arrived; it takes the target at once without motion, while still,
// and in no shown window. A value shows its source as it stood at the last
// tick, once however often it changed in between.

#include "OffscreenWindow.h"

#include "HelvaneUI/activity/MiniOrbTimeline.h"
#include "HelvaneUI/activity/PacedValues.h"
#include "support/FakeClock.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

using namespace std::chrono_literals;

namespace {

const char* const paced = R"(PacedNumber { objectName: "paced" })";

// The number of the scene, easing out over 0.34 s.
PacedNumber* numberIn(const OffscreenWindow& scene) {
    auto* number = qobject_cast<PacedNumber*>(scene.find("paced"));
    if (number) {
        number->setMotion(Motion::easeOut(0.34));
    }
    return number;
}

}  // namespace

TEST(PacedNumber, MovesAlongItsCurveOneTickAtATimeAndThenStandsStill) {
    testsupport::FakeClock clock;
    OffscreenWindow scene(paced, 40, 40, {});
    PacedNumber* number = numberIn(scene);
    ASSERT_TRUE(number);
    MiniOrbTimeline* timeline = MiniOrbTimeline::of(scene.window());
    EXPECT_FALSE(timeline->isTicking()) << "nothing moves";

    QSignalSpy steps(number, &PacedNumber::valueChanged);
    number->setTarget(10);
    EXPECT_EQ(number->value(), 0) << "it starts where it stood";
    EXPECT_TRUE(timeline->isTicking());
    clock.advance(34ms);
    const double quarter = 34.0 / 340;
    EXPECT_NEAR(number->value(), 10 * (1 - std::pow(1 - quarter, 3)), 1e-4) << "the ease-out's first tick";
    // The target changes far more often than the timeline ticks.
    for (int change = 1; change <= 20; ++change) {
        number->setTarget(10 + change * 0.01);
        clock.advance(1ms);
    }
    EXPECT_LE(steps.size(), 2) << "one step per tick, not per change";
    clock.advance(400ms);
    EXPECT_DOUBLE_EQ(number->value(), 10.2) << "it arrives exactly";
    EXPECT_FALSE(timeline->isTicking()) << "and leaves the timeline";
    const qsizetype arrived = steps.size();
    EXPECT_LE(arrived, 2 + 1 + 420 / 34);
    clock.advance(1s);
    EXPECT_EQ(steps.size(), arrived);

    number->moveFrom(0);
    EXPECT_EQ(number->value(), 0) << "a fade starts again from where it is asked";
    clock.advance(400ms);
    EXPECT_DOUBLE_EQ(number->value(), 10.2);
}

TEST(PacedNumber, TakesTheTargetAtOnceWithoutMotionWhileStillOrUnseen) {
    testsupport::FakeClock clock;
    OffscreenWindow scene(paced, 40, 40, {});
    PacedNumber* number = numberIn(scene);
    number->setMotion(Motion::none());
    number->setTarget(3);
    EXPECT_EQ(number->value(), 3) << "no motion";
    number->setMotion(Motion::easeOut(0.3));
    number->setStill(true);
    number->setTarget(5);
    EXPECT_EQ(number->value(), 5) << "still";
    number->setStill(false);
    number->setTarget(7);
    EXPECT_EQ(number->value(), 5);
    number->setStill(true);
    EXPECT_EQ(number->value(), 7) << "turning still lands it at once";
    number->setStill(false);
    number->setVisible(false);
    number->setTarget(9);
    EXPECT_EQ(number->value(), 9) << "unseen";
    EXPECT_FALSE(MiniOrbTimeline::of(scene.window())->isTicking());
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST(PacedValue, ShowsItsSourceAsItStoodAtTheLastTick) {
    testsupport::FakeClock clock;
    OffscreenWindow scene(R"(PacedValue { objectName: "paced"; source: "first" })", 40, 40, {});
    auto* shown = qobject_cast<PacedValue*>(scene.find("paced"));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->value(), QVariant(QStringLiteral("first"))) << "the first source at once";
    MiniOrbTimeline* timeline = MiniOrbTimeline::of(scene.window());
    EXPECT_FALSE(timeline->isTicking());

    QSignalSpy changes(shown, &PacedValue::valueChanged);
    for (int word = 1; word <= 10; ++word) {
        shown->setSource(QStringLiteral("word %1").arg(word));
        clock.advance(2ms);
    }
    EXPECT_EQ(changes.size(), 0) << "nothing between two ticks";
    clock.advance(34ms);
    EXPECT_EQ(changes.size(), 1) << "once, at the tick";
    EXPECT_EQ(shown->value(), QVariant(QStringLiteral("word 10"))) << "as it stood then";
    EXPECT_FALSE(timeline->isTicking()) << "nothing is left to show";

    shown->setSource(QVariantMap{{QStringLiteral("spoken"), true}});
    shown->setSource(QVariantMap{{QStringLiteral("spoken"), true}});
    clock.advance(34ms);
    EXPECT_EQ(changes.size(), 2) << "an equal source is no change";

    shown->setStill(true);
    shown->setSource(QStringLiteral("still"));
    EXPECT_EQ(shown->value(), QVariant(QStringLiteral("still"))) << "still: at once";
    shown->setStill(false);
    shown->setVisible(false);
    shown->setSource(QStringLiteral("unseen"));
    EXPECT_EQ(shown->value(), QVariant(QStringLiteral("unseen"))) << "unseen: at once";
    EXPECT_EQ(clock.pendingCount(), 0);
}
