#include "Cuewell/hearing/EchoGate.h"

#include "support/FakeClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <vector>

using namespace std::chrono_literals;

namespace {

platform::AudioBuffer tone(float value) {
    return platform::AudioBuffer(16000, 1, QList<float>(160, value));
}

// Drives a gate through moments 0.7 s apart: at each moment the call reports
// its level and the microphone hands in a buffer. A moment's buffer sees only
// its own moment's call level, and is released (judged) by the next moment.
class GateDriver {
public:
    explicit GateDriver(EchoGate& gate) : gate_(gate) {}

    // The verdict for one microphone level against one call peak.
    bool judge(float mic, float callPeak) {
        step(mic, callPeak);
        const auto released = step(0, 0);
        EXPECT_EQ(released.size(), 1);
        return released.value(0).voice;
    }

    // Feeds `count` buffers of the given ratio against a full-scale call.
    void learn(float ratio, int count) {
        for (int i = 0; i < count; ++i) {
            step(ratio, 1.0f);
        }
        step(0, 0);
    }

    QList<EchoGate::Item> step(float mic, float callPeak, bool withCall = true) {
        clock_.advance(700ms);
        if (withCall) {
            gate_.call(callPeak);
        }
        return gate_.mic(tone(mic), mic);
    }

    testsupport::FakeClock clock_;

private:
    EchoGate& gate_;
};

}  // namespace

TEST(EchoGate, WithoutCallAudioEveryBufferIsVoiceAndNothingIsLearnt) {
    EchoGate gate;
    GateDriver drive(gate);
    for (int i = 0; i < 60; ++i) {
        const auto released = drive.step(0.001f * static_cast<float>(i), 0, false);
        for (const auto& item : released) {
            EXPECT_TRUE(item.voice);
        }
    }
    EXPECT_FLOAT_EQ(gate.coupling(), 0.15f);
    EXPECT_FALSE(gate.lastSound().has_value());
}

TEST(EchoGate, Verdicts) {
    struct Case {
        const char* what;
        float mic;
        float callPeak;
        bool voice;
    };
    const float atThreshold = 1.0f * 0.15f * 3;
    const std::vector<Case> cases = {
        {"just below the threshold of 0.45", 0.44f, 1.0f, false},
        {"just above the threshold of 0.45", 0.46f, 1.0f, true},
        {"exactly the threshold", atThreshold, 1.0f, false},
        {"a call at the floor never masks the microphone", 0.9f, 0.004f, true},
        {"a silent call never masks the microphone", 0.0001f, 0.0f, true},
        {"a quiet microphone against a sounding call", 0.004f, 0.005f, false},
        {"a microphone just above the floor against a faint call", 0.0041f, 0.005f, true},
    };
    for (const Case& c : cases) {
        EchoGate gate;
        GateDriver drive(gate);
        EXPECT_EQ(drive.judge(c.mic, c.callPeak), c.voice) << c.what;
    }
}

TEST(EchoGate, CouplingOnlyRisesBeforeTheFiftiethRatioThenFollowsTheMedian) {
    EchoGate gate;
    GateDriver drive(gate);
    drive.learn(0.05f, 49);
    EXPECT_FLOAT_EQ(gate.coupling(), 0.15f) << "small ratios never lower it early";
    drive.learn(0.05f, 1);
    EXPECT_FLOAT_EQ(gate.coupling(), 0.05f) << "the 50th ratio sets the median";
}

TEST(EchoGate, TenthRatioRaisesTheCouplingToTheMedian) {
    EchoGate gate;
    GateDriver drive(gate);
    drive.learn(0.3f, 9);
    EXPECT_FLOAT_EQ(gate.coupling(), 0.15f);
    drive.learn(0.3f, 1);
    EXPECT_FLOAT_EQ(gate.coupling(), 0.3f);
}

TEST(EchoGate, SpeakingOverTheCallIsNotLearntOnceTwentyRatiosAreKnown) {
    EchoGate gate;
    GateDriver drive(gate);
    drive.learn(0.1f, 20);  // coupling stays 0.15
    drive.learn(0.9f, 25);  // at least 4 x 0.15: judged, not learnt
    drive.learn(0.1f, 29);
    EXPECT_FLOAT_EQ(gate.coupling(), 0.15f) << "only 49 ratios learnt so far";
    drive.learn(0.1f, 1);
    EXPECT_FLOAT_EQ(gate.coupling(), 0.1f);
}

TEST(EchoGate, KeepsOnlyTheLast400Ratios) {
    EchoGate gate;
    GateDriver drive(gate);
    drive.learn(0.02f, 1);
    drive.learn(0.01f, 400);
    // Later ratios push the oldest out: the median turns once the ratios of
    // 0.02 are more than half of the last 400, not of all learnt.
    drive.learn(0.02f, 199);
    EXPECT_FLOAT_EQ(gate.coupling(), 0.01f) << "199 + 201 of 0.01 remain";
    drive.learn(0.02f, 10);
    EXPECT_FLOAT_EQ(gate.coupling(), 0.02f) << "209 of 0.02 among the last 400";
}

// Between syllables the call is quiet while its peak still holds the
// syllable before, and the microphone hears little: those moments teach the
// gate nothing, so the coupling is the echo of the loud moments, and that
// echo is never taken for the user's voice.
TEST(EchoGate, QuietMomentsOfTheCallTeachNothingSoItsEchoStaysOut) {
    testsupport::FakeClock clock;
    EchoGate gate;
    constexpr float echo = 0.2f;
    QList<EchoGate::Item> judged;
    const auto moment = [&](float call, float mic) {
        gate.call(call);
        judged += gate.mic(tone(mic), mic);
        clock.advance(300ms);
    };
    for (int syllable = 0; syllable < 60; ++syllable) {
        moment(1.0f, echo);
        moment(0.05f, 0.01f);
        moment(0.05f, 0.01f);
    }
    EXPECT_FLOAT_EQ(gate.coupling(), echo);
    const qsizetype voiced =
        std::count_if(judged.cbegin(), judged.cend(), [](const EchoGate::Item& item) { return item.voice; });
    EXPECT_EQ(voiced, 0);
}

TEST(EchoGate, HoldsEachBufferFor150Milliseconds) {
    testsupport::FakeClock clock;
    EchoGate gate;
    gate.call(0.5f);
    EXPECT_TRUE(gate.mic(tone(0.9f), 0.9f).isEmpty());
    clock.advance(149ms);
    EXPECT_TRUE(gate.mic(tone(0.8f), 0.8f).isEmpty());
    clock.advance(1ms);
    const auto released = gate.mic(tone(0.7f), 0.7f);
    ASSERT_EQ(released.size(), 1);
    EXPECT_EQ(released[0].buffer, tone(0.9f)) << "the gate's copy of the first buffer";
    EXPECT_FLOAT_EQ(released[0].level, 0.9f);
    EXPECT_TRUE(released[0].voice);
    EXPECT_EQ(gate.lastSound(), 0.0) << "the call sounded at uptime 0";
}

TEST(EchoGate, ReleasesAtOnceWhenTheCallBarelyComesBack) {
    EchoGate gate;
    GateDriver drive(gate);
    drive.learn(0.02f, 50);
    ASSERT_FLOAT_EQ(gate.coupling(), 0.02f);
    const auto released = drive.step(0.5f, 1.0f);
    ASSERT_FALSE(released.isEmpty()) << "the new buffer is judged by the call that brought it";
    EXPECT_FLOAT_EQ(released.last().level, 0.5f);
    EXPECT_TRUE(released.last().voice);
}

TEST(EchoGate, OnlyCallLevelsAroundTheBuffersOwnTimeCount) {
    testsupport::FakeClock clock;
    EchoGate gate;
    gate.call(1.0f);  // at 0.0
    clock.advance(510ms);
    gate.mic(tone(0.2f), 0.2f);  // at 0.51: the call is 0.51 s before
    clock.advance(150ms);
    const auto released = gate.mic(tone(0), 0);
    ASSERT_EQ(released.size(), 1);
    EXPECT_TRUE(released[0].voice) << "a call level more than 0.5 s earlier is ignored";

    clock.advance(1000ms);
    gate.mic(tone(0.2f), 0.2f);  // at 1.66
    clock.advance(140ms);
    gate.call(1.0f);  // at 1.80: 0.14 s after the buffer
    clock.advance(10ms);
    const auto later = gate.mic(tone(0), 0);
    ASSERT_EQ(later.size(), 1);
    EXPECT_FALSE(later[0].voice) << "a call level up to 0.15 s later masks the echo";
}

TEST(EchoGate, CallLevelsOlderThanOneAndAHalfSecondsAreForgotten) {
    testsupport::FakeClock clock;
    EchoGate gate;
    gate.call(1.0f);  // at 0.0
    clock.advance(100ms);
    gate.mic(tone(0.2f), 0.2f);  // at 0.1, judged later
    clock.advance(1500ms);
    gate.call(0.0f);  // at 1.6: the level of 0.0 s is dropped
    const auto released = gate.mic(tone(0), 0);
    ASSERT_EQ(released.size(), 1);
    EXPECT_TRUE(released[0].voice);
    EXPECT_EQ(gate.lastSound(), 0.0);
}
