// The spring curve every animation is built on, the notch animations and
// the motion contexts.

#include "HelvaneUI/foundation/MotionContext.h"
#include "HelvaneUI/foundation/ShellMotion.h"
#include "HelvaneUI/foundation/SpringCurve.h"

#include <QMetaEnum>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>

TEST(SpringProgress, KnownPositions) {
    struct Case {
        double t, response, damping, expected, tolerance;
    };
    // At zero, negative or NaN time the progress is exactly 0. The other rows follow the damped
    // spring with angular frequency 2π / response. Critically damped at t = 1 it is 1 - (1 +
    // 2π)e^(-2π), about 0.9864. With damping 0.5 at half a second it is already past its target at
    // 1.1407, and with no damping it is 1 - cos(π) = 2, the far end of an endless swing.
    const Case cases[] = {
        {0, 1, 1, 0, 0},
        {-1, 1, 0.5, 0, 0},
        {std::numeric_limits<double>::quiet_NaN(), 1, 0.5, 0, 0},
        {1, 1, 1, 0.9864, 0.00005},
        {0.5, 1, 0.5, 1.1407, 0.00005},
        {0.5, 1, 0, 2, 1e-12},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(springProgress(c.t, c.response, c.damping), c.expected, c.tolerance)
            << "t " << c.t << " damping " << c.damping;
    }
}

TEST(SpringCurve, EasingFollowsTheSpringOverItsSettlingTime) {
    // Both kinds of spring take part: two that overshoot, and one with damping 1.0 that approaches
    // its target from below and has a different formula.
    for (const auto& [response, damping] : {std::pair{0.42, 0.82}, std::pair{0.38, 1.0}, std::pair{0.2, 0.7}}) {
        const SpringCurve spring = SpringCurve::of(response, damping);
        ASSERT_GT(spring.durationMs, 0);
        // The easing takes progress from 0 to 1 while the spring takes seconds, and the duration
        // links the two. If a spring ran for 500 ms, progress 0.25 would be compared with the
        // spring at 0.125 s.
        const double seconds = spring.durationMs / 1000.0;
        for (double progress : {0.05, 0.1, 0.25, 0.5, 0.75, 0.95}) {
            EXPECT_NEAR(spring.easing.valueForProgress(progress), springProgress(progress * seconds, response, damping),
                        0.005)
                << response << "/" << damping << " at " << progress;
        }
        // The easing must land on the target, although the spring itself only comes near it: the
        // next check lets it be up to 0.0011 away at that moment. Without this an animation would
        // end slightly off its final value.
        EXPECT_NEAR(spring.easing.valueForProgress(1), 1, 1e-9);
        EXPECT_LT(std::abs(1 - springProgress(seconds, response, damping)), 0.0011) << "settled at the end";
    }
    EXPECT_EQ(SpringCurve::of(0.2, 0.7).easing, SpringCurve::of(0.2, 0.7).easing) << "one curve per spring";
    const SpringCurve bouncy = SpringCurve::of(0.2, 0.7);
    // With damping 0.7 the first overshoot is e^(-π · 0.7 / √(1 - 0.49)), about 4.6 % past the
    // target, wide enough for 101 samples to meet it.
    double highest = 0;
    for (int i = 0; i <= 100; ++i) {
        highest = std::max(highest, bouncy.easing.valueForProgress(i / 100.0));
    }
    EXPECT_GT(highest, 1.0) << "an underdamped spring overshoots";
}

// A spring whose overshoot is never drawn (an opacity cannot pass 1 or 0)
// ends once it stays less than a drawn step short of its target: the same
// way to the same end, without the frames of the overshoot and the tail
// that change nothing on the screen. Its last drawn change comes within a
// frame of the full spring's.
TEST(SpringCurve, ASpringStoppingAtItsTargetEndsWhenTheRestIsNoLongerDrawn) {
    // Half of one of an opacity's 255 steps, about 0.00196: a value closer to 1 than this rounds
    // to 255 and looks the same as the target.
    const double drawnStep = 0.5 / 255;
    for (const auto& [response, damping] :
         {std::pair{0.38, 0.86}, std::pair{0.42, 0.82}, std::pair{0.38, 1.0}, std::pair{0.2, 0.7}}) {
        SCOPED_TRACE(testing::Message() << response << "/" << damping);
        const SpringCurve full = SpringCurve::of(response, damping);
        const SpringCurve stopped = SpringCurve::stoppingAtTarget(response, damping, drawnStep);
        ASSERT_GT(stopped.durationMs, 0);
        // Equality is allowed: stopping at the target may save nothing, but it must not make the
        // run longer.
        EXPECT_LE(stopped.durationMs, full.durationMs);
        const double seconds = stopped.durationMs / 1000.0;
        for (double progress : {0.05, 0.1, 0.25, 0.5, 0.75, 0.95}) {
            // Progress is a share of the stopped run, so it is turned into seconds with that run's
            // own duration. Using the full spring's duration would compare two different moments.
            EXPECT_NEAR(stopped.easing.valueForProgress(progress),
                        springProgress(progress * seconds, response, damping), 0.005)
                << "the same way at " << progress;
        }
        EXPECT_EQ(stopped.easing.valueForProgress(1), 1) << "the same end";
        // After its end the spring would never again be a drawn step short.
        for (double t = seconds; t <= full.durationMs / 1000.0; t += 0.001) {
            // The difference keeps its sign on purpose. During an overshoot the progress is above
            // 1, the difference is negative and the check holds; only falling short by a drawn
            // step counts as motion that was cut off. It asserts so that one early cut does not
            // report a failure for each later millisecond.
            ASSERT_LT(1 - springProgress(t, response, damping), drawnStep) << "cut while still moving at " << t;
        }
        // The full spring's last drawn change: its value held to the target,
        // as an opacity's 255 steps.
        const auto drawn = [&](double t) {
            // An overshoot of 1.046 is held to 1 and gives step 255, the same as the target, so it
            // counts as no change on the screen.
            return std::lround(std::min(1.0, full.easing.valueForProgress(t * 1000 / full.durationMs)) * 255);
        };
        double lastChange = 0;
        for (double t = 0.001; t <= full.durationMs / 1000.0; t += 0.001) {
            // Keeps the latest millisecond whose step differs from the one before it. The loop
            // runs to the end of the full spring, so a late change in the tail replaces an earlier
            // one.
            lastChange = drawn(t) != drawn(t - 0.001) ? t : lastChange;
        }
        std::cout << "[ figure ] spring " << response << "/" << damping << ": " << full.durationMs << " ms run, "
                  << stopped.durationMs << " ms stopping at its target, last drawn change at "
                  << std::lround(lastChange * 1000) << " ms\n";
        // Checks both sides: ending more than about 16.7 ms before the last drawn change would cut
        // visible motion, and ending that much after it would spend frames on nothing.
        EXPECT_NEAR(seconds, lastChange, 1.0 / 60) << "the drawn motion lasts as long, within a frame";
    }
    // Both curves come from the same response and damping, so these two numbers alone do not
    // identify a curve; the place where it stops belongs to it as well.
    EXPECT_NE(SpringCurve::stoppingAtTarget(0.38, 0.86, drawnStep).easing, SpringCurve::of(0.38, 0.86).easing)
        << "a curve of its own";
}

TEST(ShellMotion, NamedAnimations) {
    EXPECT_EQ(ShellMotion::curve().durationMs, 340);
    EXPECT_EQ(ShellMotion::curve().delayMs, 0);
    EXPECT_EQ(ShellMotion::content().durationMs, 220);
    EXPECT_EQ(ShellMotion::content().delayMs, 90);
    EXPECT_EQ(ShellMotion::dock().delayMs, 80);
    EXPECT_EQ(ShellMotion::fadeOut().durationMs, 120);
    EXPECT_EQ(ShellMotion::open().response, 0.42);
    EXPECT_EQ(ShellMotion::open().damping, 0.82);
    EXPECT_EQ(ShellMotion::close().damping, 1.0);
    EXPECT_EQ(ShellMotion::canvas().damping, 0.86);
    // The timing curve with control points (0.22, 0.8) and (0.22, 1.0) is
    // fast at first: at 22 % of its time it is past half way.
    EXPECT_GT(ShellMotion::curve().easing.valueForProgress(0.22), 0.5);
    EXPECT_NEAR(ShellMotion::curve().easing.valueForProgress(1), 1, 1e-9);
    double highest = 0;
    for (int i = 0; i <= 100; ++i) {
        // Closing has damping 1.0, the least damping at which a spring does not pass its target.
        // The 1e-9 in the check below leaves room for floating-point rounding only.
        highest = std::max(highest, ShellMotion::close().easing.valueForProgress(i / 100.0));
    }
    EXPECT_LE(highest, 1.0 + 1e-9) << "closing never overshoots";
}

TEST(MotionContext, SpringsRangesAndTransitions) {
    using K = MotionTransition::Kind;
    // What one context must give while motion is not reduced. Ranged tells whether the context has
    // a range of allowed responses, not whether its response lies within it.
    struct Row {
        MotionContext context;
        const char* raw;
        double response, damping;
        bool ranged;
        K insertion, removal;
    };
    // The rows stand in the order of allCases, since the loop pairs the two by index. A new
    // context needs its row at the same position and the count below raised.
    const Row rows[] = {
        {MotionContext::notchMorph, "notchMorph", 0.32, 0.86, true, K::opacity, K::opacity},
        {MotionContext::hover, "hover", 0.19, 0.92, true, K::opacity, K::opacity},
        {MotionContext::tab, "tab", 0.17, 1.0, true, K::opacity, K::opacity},
        {MotionContext::alert, "alert", 0.25, 0.82, true, K::scaleFromTopAndOpacity, K::opacity},
        {MotionContext::resultArrival, "resultArrival", 0.36, 0.80, false, K::scaleFromTopAndOpacity, K::opacity},
        {MotionContext::approval, "approval", 0.28, 0.95, false, K::opacity, K::opacity},
        {MotionContext::handoff, "handoff", 0.42, 0.90, false, K::moveFromTopAndOpacity, K::moveFromTopAndOpacity},
        {MotionContext::listUpdate, "listUpdate", 0.24, 1.0, false, K::moveFromTopAndOpacity, K::moveFromTopAndOpacity},
    };
    ASSERT_EQ(motioncontext::allCases().size(), 8);
    for (int i = 0; i < 8; ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.raw);
        EXPECT_EQ(motioncontext::allCases()[i], row.context);
        EXPECT_EQ(motioncontext::rawValue(row.context), row.raw);
        EXPECT_EQ(motioncontext::fromRawValue(row.raw), row.context);
        EXPECT_EQ(motioncontext::spring(row.context), (motioncontext::Spring{row.response, row.damping}));
        const auto range = motioncontext::specRange(row.context);
        EXPECT_EQ(range.has_value(), row.ranged);
        // Contexts without a range skip the bounds; the check above has already made sure that
        // having none is expected for this row.
        if (range) {
            EXPECT_LE(range->first, row.response);
            EXPECT_GE(range->second, row.response);
        }
        const Motion live = motioncontext::animation(row.context, false);
        EXPECT_EQ(live.response, row.response);
        EXPECT_EQ(live.damping, row.damping);
        // Reduced motion drops the context's own spring: each of the eight gives the same
        // animation, whose 180 ms are checked after the loop.
        EXPECT_EQ(motioncontext::animation(row.context, true), motioncontext::reducedAnimation());
        const MotionTransition transition = motioncontext::transition(row.context, false);
        EXPECT_EQ(transition.insertion, row.insertion);
        EXPECT_EQ(transition.removal, row.removal);
        // Only an insertion that scales starts smaller. Alert and resultArrival begin at 0.96, and
        // the other six keep 1.0, so their size does not change.
        EXPECT_EQ(transition.insertionScale, row.insertion == K::scaleFromTopAndOpacity ? 0.96 : 1.0);
        EXPECT_EQ(motioncontext::transition(row.context, true), MotionTransition{}) << "reduced: a plain fade";
    }
    EXPECT_EQ(motioncontext::reducedAnimation().durationMs, 180);
    // Raw values match by exact case: "tab" is a context, while "Tab" and "TAB" are as unknown as
    // "slide".
    EXPECT_EQ(motioncontext::fromRawValue("Tab"), std::nullopt);
    EXPECT_EQ(motioncontext::fromRawValue("TAB"), std::nullopt);
    EXPECT_EQ(motioncontext::fromRawValue("slide"), std::nullopt);
}

TEST(MotionContext, QmlNamesAndTheArrivalPulse) {
    // QML's enumeration names every context, in the same order.
    ASSERT_EQ(QMetaEnum::fromType<MotionContexts::Context>().keyCount(), motioncontext::allCases().size());
    for (int i = 0; i < motioncontext::allCases().size(); ++i) {
        // The cast from an index relies on the enumeration counting up from 0 without gaps; the
        // key looked up for the same number in the next check proves it.
        const auto named = MotionContexts::Context(i);
        const MotionContext context = motioncontext::allCases().at(i);
        // Names of enumeration values in QML start with a capital letter while the raw values
        // start with a small one, so both sides are lowered before they are compared.
        EXPECT_EQ(QString::fromLatin1(QMetaEnum::fromType<MotionContexts::Context>().valueToKey(i)).toLower(),
                  motioncontext::rawValue(context).toLower());
        // The right side leaves out the reduced flag, so this also holds its default to full
        // motion.
        EXPECT_EQ(MotionContexts::animation(named, false), motioncontext::animation(context));
        EXPECT_EQ(MotionContexts::transition(named, true), motioncontext::transition(context, true));
    }
    // A number outside the enumeration gives a motion that does not animate; it does not fall back
    // to the first context.
    EXPECT_FALSE(MotionContexts::animation(MotionContexts::Context(-1), false).animated) << "no context, no motion";
    EXPECT_FALSE(MotionContexts::arrivalPulse(true).animated) << "no pulse under reduced motion";
    // The same spring as the resultArrival row above, 0.36 and 0.80. Changing one without the
    // other makes one of these two tests fail.
    EXPECT_EQ(MotionContexts::arrivalPulse(false).response, 0.36);
    EXPECT_EQ(MotionContexts::arrivalPulse(false).damping, 0.8);
    EXPECT_FALSE(MotionContexts::arrivalPulse(false, true).animated) << "no pulse in a static render";
    EXPECT_EQ(MotionContexts::arrivalScale(), 1.04);
    EXPECT_EQ(MotionContexts::arrivalBrightness(), 0.08);
}
