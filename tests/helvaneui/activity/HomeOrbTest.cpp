// The home orb on virtual time with a seeded random source: the gaze's
// priorities, the pointer, the typing timeout, the wander and blink loops,
// the nod poses and picks, the nod-along loop over a scripted voice, the
// lean while listening, reduce motion, and a pose given from outside.

#include "HelvaneUI/activity/HomeOrbModel.h"
#include "support/FakeClock.h"

#include <QRandomGenerator>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace std::chrono_literals;
using homeorb::Attention;

namespace {

// The tolerance is absolute and applies to each axis alone; 1e-9 only absorbs rounding. A failure
// is reported here and not at the caller, so the table tests name their case with SCOPED_TRACE.
void expectPoint(QPointF actual, QPointF expected, double tolerance = 1e-9) {
    EXPECT_NEAR(actual.x(), expected.x(), tolerance);
    EXPECT_NEAR(actual.y(), expected.y(), tolerance);
}

// A shown orb with a seeded random source on the fake clock.
struct ShownOrb {
    // The order of these members matters: they are built top down and destroyed bottom up, so the
    // clock is in place before the orb sets any timer, and the generator the orb's random source
    // points to outlives it.
    testsupport::FakeClock clock;
    QRandomGenerator generator{20261219};
    HomeOrbModel orb{OrbRandom(&generator)};

    // Shown at once, so the loops already run when a test starts. Tests that need a flag set
    // before the loops start build their orb by hand.
    ShownOrb() { orb.show(); }
};

}  // namespace

TEST(HomeOrb, LookFollowsItsPriorities) {
    const QPointF wander(-4, -1);
    const QPointF pointer(2, -3);
    struct Case {
        const char* name;
        Attention attention;
        QPointF look;
    };
    // Reading down, the highest claim is dropped while lower ones mostly stay set, so each winner
    // is shown to beat what ranks below it. A focus is not looked at squarely: 0.35 of the wander
    // is added, so (3, 3) with the wander (-4, -1) gives (1.6, 2.65).
    const Case cases[] = {
        {"listening beats all", {true, true, true, pointer, {3, 3}, wander, true, true}, {5, 0}},
        {"typing", {false, true, true, pointer, {3, 3}, wander, true, true}, {1, 6}},
        {"hover", {false, false, true, pointer, {3, 3}, wander, true, true}, pointer},
        {"focus", {false, false, false, pointer, {3, 3}, wander, true, true}, QPointF(3, 3) + 0.35 * wander},
        {"focus (0, 1)", {false, false, false, pointer, {0, 1}, wander, false, false}, QPointF(0, 1) + 0.35 * wander},
        {"no focus at (−0, 0)", {false, false, false, pointer, {-0.0, 0}, wander, true, false}, {-2.4, -3.3}},
        {"working", {false, false, false, pointer, {}, wander, true, true}, {-2.4, -3.3}},
        {"unseen results", {false, false, false, pointer, {}, wander, false, true}, {4, -1}},
        {"wander", {false, false, false, pointer, {}, wander, false, false}, wander},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectPoint(homeorb::look(c.attention), c.look);
    }
    // Negative zero compares equal to zero, so it is no focus, while one coordinate other than
    // zero is enough for one.
    EXPECT_FALSE(homeorb::hasFocus({-0.0, -0.0}));
    EXPECT_TRUE(homeorb::hasFocus({0, 1}));
}

TEST(HomeOrb, PointerMapsTheFrameOntoTheEyes) {
    // The four points fit an offset from the centre (52, 36), divided by 7 and held within ±5
    // across and ±4 down. So (59, 29) gives (1, -1), while (0, 0) would give about (-7.4, -5.1)
    // and is held at (-5, -4).
    expectPoint(homeorb::pointerAt({52, 36}), {0, 0});
    expectPoint(homeorb::pointerAt({0, 0}), {-5, -4});
    expectPoint(homeorb::pointerAt({105, 73}), {5, 4});
    expectPoint(homeorb::pointerAt({59, 29}), {1, -1});

    ShownOrb shown;
    shown.orb.hoverAt({0, 0});
    EXPECT_TRUE(shown.orb.hover());
    expectPoint(shown.orb.gaze(), {-5, -4});
    shown.orb.hoverLeft();
    EXPECT_FALSE(shown.orb.hover());
    // Leaving also puts the pointer back to the centre, so no old position is left behind.
    expectPoint(shown.orb.pointer(), {0, 0});
}

TEST(HomeOrb, TypingEndsAfterTheLastEditOrAtOnceWhenCleared) {
    ShownOrb shown;
    HomeOrbModel& orb = shown.orb;
    orb.setDraft(QStringLiteral("H"));
    EXPECT_TRUE(orb.typing());
    expectPoint(orb.gaze(), {1, 6});
    EXPECT_EQ(orb.gazeMotion(), Motion::easeOut(0.16));
    shown.clock.advance(900ms);
    orb.setDraft(QStringLiteral("He"));
    // By now 1859 ms have passed since the first edit but only 959 ms since the second, so typing
    // can still be on only if each edit starts the wait anew. The next millisecond reaches the
    // limit exactly.
    shown.clock.advance(959ms);
    EXPECT_TRUE(orb.typing()) << "0.96 s after the last edit, not the first";
    shown.clock.advance(1ms);
    EXPECT_FALSE(orb.typing());
    expectPoint(orb.gaze(), orb.wander());

    orb.setDraft(QStringLiteral("Hey"));
    EXPECT_TRUE(orb.typing());
    // The clock is not moved between these two edits, so it is the empty draft itself and no timer
    // that ends typing.
    orb.setDraft(QString());
    EXPECT_FALSE(orb.typing()) << "clearing the draft ends typing at once";
}

TEST(HomeOrb, WanderWaitsWithinRangeAndNeverRepeatsItsIndex) {
    ShownOrb shown;
    QSignalSpy steps(&shown.orb, &HomeOrbModel::wandered);
    // Counting starts from index 0, so the very first step must also move on from there.
    int previous = 0;
    for (int step = 0; step < 60; ++step) {
        const std::optional<std::chrono::milliseconds> due = shown.clock.nextDueIn();
        ASSERT_TRUE(due);
        // The blink loop wakes between the wander's steps; step the clock
        // to the next wander step.
        const qsizetype before = steps.size();
        // The clock stops right on a wander step, so the sum of the wakes up to the next one is
        // the whole wait, even when a blink splits it in two.
        std::chrono::milliseconds waited{0};
        while (steps.size() == before) {
            const std::chrono::milliseconds next = *shown.clock.nextDueIn();
            shown.clock.advance(next);
            waited += next;
        }
        EXPECT_GE(waited, 1800ms);
        EXPECT_LE(waited, 4200ms);
        const int index = steps.last().at(0).toInt();
        EXPECT_NE(index, previous);
        // Adding 7 before the remainder keeps the left side from going below zero: from index 6 to
        // 1 it is (1 - 6 + 7) % 7 = 2. A result of 0 would be a repeat, and 4 to 6 a longer jump
        // than allowed.
        const int stepped = (index - previous + 7) % 7;
        EXPECT_GE(stepped, 1);
        EXPECT_LE(stepped, 3);
        expectPoint(shown.orb.wander(), homeorb::wanderPoint(index));
        previous = index;
    }
}

TEST(HomeOrb, BlinksEveryThreePointSixNineFiveSeconds) {
    ShownOrb shown;
    QSignalSpy blinks(&shown.orb, &HomeOrbModel::blinked);
    shown.clock.advance(3599ms);
    EXPECT_EQ(blinks.size(), 0);
    shown.clock.advance(1ms);
    ASSERT_EQ(blinks.size(), 1);
    EXPECT_EQ(shown.orb.blink(), 1);
    EXPECT_EQ(shown.orb.squint(), 1);
    EXPECT_EQ(shown.orb.squintMotion(), Motion::curve(0.42, 0, 1, 1, 0.08));
    // The eyes stay shut for 95 ms and then open with a motion of their own. The wait of 3.6 s
    // counts from the opening, which makes the whole cycle 3.695 s.
    shown.clock.advance(95ms);
    EXPECT_EQ(shown.orb.blink(), 0);
    EXPECT_EQ(shown.orb.squintMotion(), Motion::easeOut(0.11));
    shown.clock.advance(3600ms);
    EXPECT_EQ(blinks.size(), 2) << "the next blink 3.695 s after the first";
    // The first blink came at 3600 ms and the twelfth is due at 3600 + 11 × 3695 = 44245 ms,
    // exactly where this advance ends, so a drift of one millisecond a cycle would lose it.
    shown.clock.advance(3695ms * 10);
    EXPECT_EQ(blinks.size(), 12);
}

TEST(HomeOrb, GesturePosesAndPicks) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        NodGesture gesture;
        double t;
        NodPose pose;
    };
    // A pose lists dy, tilt and dx in that order. Every gesture starts and ends at rest, progress
    // outside 0 to 1 counts as the nearer end, and NaN gives the rest pose; a NaN in the result
    // would fail EXPECT_NEAR.
    const Case cases[] = {
        {NodGesture::soft, 0, {}},         {NodGesture::soft, 0.5, {0.85, 0, 0}},
        {NodGesture::soft, 1, {0, 0, 0}},  {NodGesture::soft, nan, {}},
        {NodGesture::twice, 0, {}},        {NodGesture::twice, 0.5, {0, 0, 0}},
        {NodGesture::twice, 1, {0, 0, 0}}, {NodGesture::twice, nan, {}},
        {NodGesture::slow, 0, {}},         {NodGesture::slow, 0.5, {0.65, 4.5, 0}},
        {NodGesture::slow, 1, {0, 0, 0}},  {NodGesture::slow, nan, {}},
        {NodGesture::turn, 0, {}},         {NodGesture::turn, 0.5, {0.25, -3, 0.8}},
        {NodGesture::turn, 1, {0, 0, 0}},  {NodGesture::turn, nan, {}},
        {NodGesture::soft, -1, {}},        {NodGesture::soft, 2, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.gesture) << " at " << c.t);
        const NodPose pose = nodgesture::pose(c.gesture, c.t);
        EXPECT_NEAR(pose.dy, c.pose.dy, 1e-12);
        EXPECT_NEAR(pose.tilt, c.pose.tilt, 1e-12);
        EXPECT_NEAR(pose.dx, c.pose.dx, 1e-12);
    }
    // The two dips peak at 0.6 and 0.45, a quarter and three quarters of
    // the way through the eased progress (e = 0.25 at p ≈ 0.3264).
    const double quarter = 0.32635182233306964;
    EXPECT_NEAR(nodgesture::pose(NodGesture::twice, quarter).dy, 0.6, 1e-9);
    EXPECT_NEAR(nodgesture::pose(NodGesture::twice, 1 - quarter).dy, 0.45, 1e-9);

    EXPECT_EQ(nodgesture::allCases(),
              (QList<NodGesture>{NodGesture::soft, NodGesture::twice, NodGesture::slow, NodGesture::turn}));
    EXPECT_EQ(nodgesture::duration(NodGesture::soft), 0.62);
    EXPECT_EQ(nodgesture::duration(NodGesture::twice), 0.9);
    EXPECT_EQ(nodgesture::duration(NodGesture::slow), 1.15);
    EXPECT_EQ(nodgesture::duration(NodGesture::turn), 1.0);
    // A roll on a boundary belongs to the band above it. The bands are 0.42 wide for soft, 0.2 for
    // slow, 0.2 for twice and 0.18 for turn, in an order that differs from allCases().
    EXPECT_EQ(nodgesture::pick(0), NodGesture::soft);
    EXPECT_EQ(nodgesture::pick(0.41999), NodGesture::soft);
    EXPECT_EQ(nodgesture::pick(0.42), NodGesture::slow);
    EXPECT_EQ(nodgesture::pick(0.62), NodGesture::twice);
    EXPECT_EQ(nodgesture::pick(0.82), NodGesture::turn);
    EXPECT_EQ(nodgesture::pick(0.99999), NodGesture::turn);
}

namespace {

// Plays a voice level over the nod-along loop, pass by pass, and notes the
// wall time of each gesture started.
struct NodAlong {
    ShownOrb shown;
    QList<std::pair<double, NodGesture>> started;
    double elapsed = 0;

    NodAlong() {
        shown.orb.setNodding(true);
        // The signal comes when redrawing turns on and again when it turns off. Only a change that
        // finds a gesture present is noted, so the end of a nod adds no entry.
        QObject::connect(&shown.orb, &HomeOrbModel::redrawingChanged, &shown.orb, [this] {
            if (shown.orb.gesture()) {
                started.append({elapsed, *shown.orb.gesture()});
            }
        });
    }
    void play(double level, double seconds) {
        shown.orb.setLevel(level);
        // Time is rounded to whole passes of 80 ms, so the spans played can differ a little from
        // those asked for: 1.0 s is 12.5 passes and runs as 13, which is 1.04 s, and 0.5 s runs as
        // 6, which is 0.48 s.
        for (int pass = 0; pass < int(std::lround(seconds / 0.08)); ++pass) {
            // Raised before the clock moves, so a gesture that starts during this pass is noted
            // with the time at which the pass ends.
            elapsed += 0.08;
            shown.clock.advance(80ms);
        }
    }
};

}  // namespace

TEST(HomeOrb, NodsInAPauseAfterSpeech) {
    NodAlong run;
    run.play(0, 1.0);
    run.play(0.5, 0.5);
    EXPECT_TRUE(run.started.isEmpty()) << "no nod in silence or while the user speaks";
    // Four passes, at 1.60, 1.68, 1.76 and 1.84 s. The pause is 0.16 s long at the second, still
    // too short, and 0.24 s at the third, where the nod starts.
    run.play(0, 0.3);
    ASSERT_EQ(run.started.size(), 1);
    // The last voice was heard at the pass of 1.52 s; the pause begins
    // once more than 0.18 s have passed since.
    EXPECT_NEAR(run.started[0].first, 1.76, 1e-6);
    EXPECT_TRUE(run.shown.orb.redrawing());
    // The gesture stays until the first pass at or after its end.
    const double length = nodgesture::duration(run.started[0].second);
    run.play(0, length + 0.08);
    EXPECT_FALSE(run.shown.orb.gesture());
    EXPECT_FALSE(run.shown.orb.redrawing());
    run.play(0, 3);
    EXPECT_EQ(run.started.size(), 1) << "silence alone starts no nod";
}

TEST(HomeOrb, NodsSoftOrSlowThroughLongSpeechAndNeverTwiceWithinASecondAndATenth) {
    NodAlong run;
    // Speech heard from the first pass at 0.08 s: 3.28 s later, more than
    // 3.2 s of it and since the loop began.
    run.play(0.6, 3.28);
    // At the pass of 3.28 s the speech has lasted 3.2 s, which is not yet more than the limit. The
    // next pass, at 3.36 s, is the first beyond it.
    EXPECT_TRUE(run.started.isEmpty());
    run.play(0.6, 0.08);
    ASSERT_EQ(run.started.size(), 1);
    EXPECT_TRUE(run.started[0].second == NodGesture::soft || run.started[0].second == NodGesture::slow);
    EXPECT_NEAR(run.started[0].first, 3.36, 1e-6);
    // Speech with short pauses for a long while: the nods keep their spacing.
    for (int round = 0; round < 30; ++round) {
        // A round lasts 0.72 s and its quiet part is longer than 0.18 s, so a nod in every pause
        // would come too soon after the last one. Only the spacing rule holds them apart.
        run.play(0.6, 0.4);
        run.play(0.05, 0.32);
    }
    // Without enough nods the loop below would compare nothing and pass.
    ASSERT_GT(run.started.size(), 5);
    for (qsizetype i = 1; i < run.started.size(); ++i) {
        EXPECT_GT(run.started[i].first - run.started[i - 1].first, 1.1 - 1e-9);
    }
}

TEST(HomeOrb, LeansInWhileListening) {
    struct Case {
        double level;
        double tilt;
        double rise;
        double squint;
    };
    // The tilt is 10 - 7 × level and the rise -7 × level, and both go on past level 1, while the
    // squint stops at 0.25. The shift of 3 across does not depend on the level.
    const Case cases[] = {{0, 10, 0, 0}, {1, 3, -7, 0.25}, {2, -4, -14, 0.25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ShownOrb shown;
        shown.orb.setListening(true);
        shown.orb.setLevel(c.level);
        EXPECT_NEAR(shown.orb.tilt(), c.tilt, 1e-12);
        expectPoint(shown.orb.offset(), {3, c.rise});
        EXPECT_NEAR(shown.orb.squint(), c.squint, 1e-12);
        expectPoint(shown.orb.gaze(), {5, 0});
    }
    ShownOrb shown;
    shown.orb.setListening(true);
    EXPECT_EQ(shown.orb.leanMotion(), Motion::easeOut(0.2));
    shown.orb.setLevel(0.5);
    EXPECT_EQ(shown.orb.leanMotion(), Motion::spring(0.26, 0.73));
    EXPECT_EQ(shown.orb.squintMotion(), Motion::spring(0.26, 0.73));
}

TEST(HomeOrb, ReduceMotionStopsTheLoopsThePointerAndTheLean) {
    testsupport::FakeClock clock;
    QRandomGenerator generator(7);
    HomeOrbModel orb{OrbRandom(&generator)};
    // Set before the orb is shown, so that no loop starts and the count of pending timers can be
    // exactly zero.
    orb.setReduceMotion(true);
    orb.setNodding(true);
    orb.show();
    EXPECT_EQ(clock.pendingCount(), 0) << "no wander, blink or nod-along";
    orb.hoverAt({0, 0});
    EXPECT_FALSE(orb.hover());
    orb.setListening(true);
    orb.setLevel(1);
    EXPECT_EQ(orb.tilt(), 0);
    expectPoint(orb.offset(), {0, 0});
    EXPECT_EQ(orb.leanMotion(), Motion::none());
    EXPECT_EQ(orb.squintMotion(), Motion::none());
    orb.setNod(NodPose{1, 2, 0.5});
    EXPECT_EQ(orb.tilt(), 2) << "a pose given from outside still shows";
    // The eyes' shift is scaled up from the pose: 0.5 × 2.5 = 1.25 across and 1 × 3.5 = 3.5 down.
    expectPoint(orb.offset(), {1.25, 3.5});
    orb.setNod(std::nullopt);
    orb.setNodding(false);
    orb.setDraft(QStringLiteral("a"));
    // The gaze rules still apply.
    expectPoint(orb.gaze(), {5, 0});
    EXPECT_EQ(orb.gazeMotion(), Motion::none());

    // Motion allowed again: the loops start.
    orb.setReduceMotion(false);
    // A lower bound and not an exact count, as the draft set above may hold a timer of its own.
    EXPECT_GE(clock.pendingCount(), 2);
}

TEST(HomeOrb, AStillPictureRunsNoLoopsButLeansInWhileListening) {
    testsupport::FakeClock clock;
    HomeOrbModel orb;
    orb.setStaticRender(true);
    orb.setNodding(true);
    orb.show();
    EXPECT_EQ(clock.pendingCount(), 0);
    orb.hoverAt({0, 0});
    EXPECT_FALSE(orb.hover());
    orb.setNodding(false);
    orb.setListening(true);
    orb.setLevel(1);
    // The same tilt as a moving orb has at level 1, 10 - 7 = 3, but reached with no motion. Reduce
    // motion, in contrast, takes the lean away.
    EXPECT_EQ(orb.tilt(), 3);
    EXPECT_EQ(orb.leanMotion(), Motion::none());
    orb.setStaticRender(false);
    EXPECT_EQ(clock.pendingCount(), 2) << "the wander and the blink";
}

TEST(HomeOrb, AGivenPoseMovesTheEyesAndNeedsNoFrames) {
    ShownOrb shown;
    HomeOrbModel& orb = shown.orb;
    orb.setNodding(true);
    // Nodding along, the eyes rest a little down.
    expectPoint(orb.gaze(), {0, 1.5});
    orb.setNodding(false);
    orb.setListening(true);
    orb.setNod(NodPose{0.4, -3, 0.8});
    // The given pose outranks even listening, which alone would turn the gaze to (5, 0). The eyes
    // go across by twice dx, 2 × 0.8 = 1.6.
    expectPoint(orb.gaze(), {1.6, 1.5});
    EXPECT_FALSE(orb.redrawing());
    EXPECT_EQ(orb.gazeMotion(), Motion::none());
    orb.setListening(false);
    EXPECT_EQ(orb.tilt(), -3);
    expectPoint(orb.offset(), {2, 1.4});
    // With a gesture playing and a pose given, frames stay paused.
    orb.setNod(std::nullopt);
    orb.setNodding(true);
    orb.setLevel(0.5);
    shown.clock.advance(500ms);
    orb.setLevel(0);
    shown.clock.advance(700ms);
    ASSERT_TRUE(orb.gesture());
    EXPECT_TRUE(orb.redrawing());
    // A pose of all zeros still counts as given: being set is what pauses the frames, whatever its
    // values.
    orb.setNod(NodPose{});
    EXPECT_FALSE(orb.redrawing());
}

TEST(HomeOrb, TheLoopsEndWithTheOrb) {
    testsupport::FakeClock clock;
    {
        HomeOrbModel orb;
        orb.setNodding(true);
        orb.setDraft(QStringLiteral("a"));
        orb.show();
        // One timer each for the wander, the blink, the nod-along and the typing timeout. All must
        // go with the orb, or the clock would later wake an object that is gone.
        EXPECT_EQ(clock.pendingCount(), 4);
    }
    EXPECT_EQ(clock.pendingCount(), 0);
}
