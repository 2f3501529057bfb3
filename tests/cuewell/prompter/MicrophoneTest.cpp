/*
 * Tests the microphone's levels, voice decision, echo gate and restarts without a device. The
 * prompter's test hook takes the device's place, and levels go in through heard, through levelSink
 * or as whole buffers through tap. Time comes from a fake clock, so windows, delays and silences
 * are crossed by exact amounts. What goes through levelSink reaches the prompter only when the
 * event loop runs, which is why those tests drain events before they look.
 */
#include "Cuewell/prompter/Microphone.h"
#include "Cuewell/prompter/CallHearing.h"
#include "Cuewell/prompter/Prompter.h"
#include "FakeEars.h"
#include "LoggedLines.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/log/AppLog.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"
#include <QCoro/QCoroTask>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace std::chrono_literals;
using platform::AudioBuffer;
using promptertests::FakeEars;

namespace {

class MicrophoneTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppLog::useFile(folder.filePath(QStringLiteral("app.log")));
        ears.install(prompter);
        // Keeps the input function that the prompter hands over, so a test can tell that the hook
        // was used in place of a device.
        prompter.testMic = [this](Prompter::MicrophoneInput input) { input_ = std::move(input); };
    }
    void TearDown() override {
        AppLog::flush();
        AppLog::useFile(QString());
    }

    Microphone& microphone() { return prompter.hearing().microphone(); }

    void listen() {
        prompter.setActive(true);
        QCoro::waitFor(prompter.hearing().startListening());
    }

    QStringList logged(const QString& beginning) const {
        return promptertests::loggedLines(folder.filePath(QStringLiteral("app.log")), beginning);
    }

    // Turns decibels into a linear level, the inverse of 20 log10: -20 dB gives 0.1 and -40 dB
    // gives 0.01.
    static float levelOf(float db) { return std::pow(10.0f, db / 20.0f); }

    // The clock comes first so that it is in place before the prompter is built and outlives it.
    testsupport::FakeClock clock;
    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath(QStringLiteral("defaults.conf"))};
    Prompter prompter{defaults};
    FakeEars ears;
    Prompter::MicrophoneInput input_;
};

TEST_F(MicrophoneTest, TheVoiceThresholdIsTheFloorPlusEightHeldBetweenTheLimits) {
    // The limits are -58 and -45 dB. A floor of -60 gives -52 by the plain sum; -80 would give -72
    // and is raised to -58; -30 would give -22 and is lowered to -45.
    const QList<std::pair<float, float>> table{{-80, -58}, {-30, -45}, {-60, -52}, {-45, -45}, {-66, -58}};
    for (const auto& [floor, threshold] : table) {
        EXPECT_FLOAT_EQ(Microphone::threshold(floor), threshold) << floor;
    }
}

TEST_F(MicrophoneTest, TheMeterAndTheFloorFollowTheLevelInDecibels) {
    struct Row {
        float db;
        float meter;
    };
    // The meter is (dB + 50) / 38 held between 0 and 1, so -31 dB gives 19 / 38 = 0.5.
    for (const Row& row : QList<Row>{{-50, 0}, {-60, 0}, {-12, 1}, {0, 1}, {-31, 0.5f}}) {
        microphone().heard(levelOf(row.db), true);
        EXPECT_NEAR(prompter.micLevel(), row.meter, 0.001) << row.db;
    }

    // A second prompter is needed because the levels above have already moved the first one's
    // floor.
    Prompter fresh(defaults);
    Microphone& quiet = fresh.hearing().microphone();
    // A level of 0 counts as -100 dB and pulls the floor down by half the distance.
    quiet.heard(0, true);
    EXPECT_FLOAT_EQ(fresh.micLevel(), 0);
    // The floor starts at -45, and halfway from there to -100 is -72.5.
    EXPECT_FLOAT_EQ(quiet.floor(), -72.5f);
    // A louder level raises it slowly.
    quiet.heard(levelOf(-22.5f), true);
    // The level is 50 dB above the floor and lifts it by 0.05, a thousandth of the distance, so
    // loud speech hardly shifts the floor while quiet pulls it down at once.
    EXPECT_NEAR(quiet.floor(), -72.45f, 0.0001);
}

TEST_F(MicrophoneTest, VoiceCountsOnlyAboveTheThresholdAndWhenTheGateSaysSo) {
    // The floor is -45 dB, so the threshold is -45 dB.
    microphone().heard(levelOf(-40), true);
    EXPECT_TRUE(prompter.micVoice());
    EXPECT_EQ(microphone().userVoiceAt(), clock.uptime());
    // Far above the threshold, but the gate's answer is false, so it isn't the user's voice.
    microphone().heard(levelOf(-10), false);
    EXPECT_FALSE(prompter.micVoice());
    clock.advance(1s);
    microphone().heard(levelOf(-46), true);
    EXPECT_FALSE(prompter.micVoice());
    // A level under the threshold leaves the time of the last voice where it was, one second back.
    EXPECT_EQ(microphone().userVoiceAt(), clock.uptime() - 1s);
}

TEST_F(MicrophoneTest, TheLoudnessHistoryKeepsTheLoudestOfEachQuarterSecondTwentyAtMost) {
    microphone().heard(levelOf(-30), true);
    clock.advance(200ms);
    microphone().heard(levelOf(-20), true);
    // Both levels fall in one quarter second, so they share an entry and the louder -20 dB
    // replaces -30.
    ASSERT_EQ(microphone().loudness().size(), 1);
    EXPECT_NEAR(microphone().loudness().front().db, -20, 0.001);
    for (int quarter = 0; quarter < 30; ++quarter) {
        clock.advance(250ms);
        microphone().heard(levelOf(-30), true);
    }
    // Twenty quarters make five seconds of history; older entries are dropped.
    EXPECT_EQ(microphone().loudness().size(), 20);
}

TEST_F(MicrophoneTest, TheCallsOwnSoundReachesTheUsersEngineAsSilence) {
    auto gate = std::make_shared<EchoGate>();
    auto engine = std::make_shared<promptertests::FakeEar>();
    QList<std::pair<float, bool>> reports;
    const auto tap = Microphone::tap(
        engine,
        [&](float level, bool voice) {
            reports.append({level, voice});
        },
        gate);

    const AudioBuffer echo(16000, 1, QList<float>(1024, 0.05f));
    // The call is far louder than the 0.05 in the microphone, so the gate can take the
    // microphone's sound for the call's echo.
    gate->call(0.5f);
    tap(echo);
    // The gate holds each buffer for 0.15 s before it judges it.
    EXPECT_TRUE(engine->heardSoFar().isEmpty());
    clock.advance(200ms);
    gate->call(0.5f);
    // The second buffer arrives after the hold has passed and lets the first one out to the
    // engine.
    tap(echo);
    ASSERT_FALSE(engine->heardSoFar().isEmpty());
    const AudioBuffer first = engine->heardSoFar().front();
    EXPECT_EQ(first, echo.silenced());
    ASSERT_FALSE(reports.isEmpty());
    EXPECT_FALSE(reports.front().second);
    // The level reported is that of the sound as it came in, not of the silence passed on, so the
    // meter still moves during an echo.
    EXPECT_NEAR(reports.front().first, 0.05f, 0.0001);

    // Without a gate everything is voice.
    auto plain = std::make_shared<promptertests::FakeEar>();
    reports.clear();
    Microphone::tap(
        plain,
        [&](float level, bool voice) {
            reports.append({level, voice});
        },
        nullptr)(echo);
    EXPECT_EQ(plain->heardSoFar(), QList<AudioBuffer>{echo});
    // The expected level is read from the report itself, so what this compares is that there is
    // one report and that it counts as voice.
    EXPECT_EQ(reports, (QList<std::pair<float, bool>>{{reports.front().first, true}}));
}

TEST_F(MicrophoneTest, LevelsAreReportedOncePerWindowWithItsPeakAndAnyVoice) {
    const auto sink = microphone().levelSink();
    sink(levelOf(-40), false);
    testsupport::drainEvents();
    EXPECT_NEAR(prompter.micLevel(), 10.0 / 38.0, 0.001);

    clock.advance(30ms);
    sink(levelOf(-20), false);
    clock.advance(30ms);
    sink(levelOf(-35), true);
    testsupport::drainEvents();
    // Still the first report's window.
    EXPECT_NEAR(prompter.micLevel(), 10.0 / 38.0, 0.001);
    EXPECT_FALSE(prompter.micVoice());

    // This piece comes 70 ms after the first report and closes the window. The report carries the
    // peak of -20 dB, which is 30 / 38 on the meter, and voice from the -35 dB piece, though those
    // were different pieces.
    clock.advance(10ms);
    sink(levelOf(-45), false);
    testsupport::drainEvents();
    EXPECT_NEAR(prompter.micLevel(), 30.0 / 38.0, 0.001);
    EXPECT_TRUE(prompter.micVoice());
}

TEST_F(MicrophoneTest, TheTestHookTakesTheMicrophonesPlaceAndFeedsTheUsersEngine) {
    listen();
    EXPECT_TRUE(prompter.micOn());
    ASSERT_TRUE(input_);
    // The hook opens no device, so the line that names a microphone's format is not logged.
    EXPECT_TRUE(logged(QStringLiteral("prompter: microphone")).isEmpty());
    EXPECT_TRUE(prompter.hearing().me());
}

TEST_F(MicrophoneTest, ASilentMicrophoneIsStartedAgainAtMostOnceInTenSeconds) {
    listen();
    clock.advance(3s);
    microphone().check();
    // Silence has to last longer than three seconds; at exactly three nothing happens.
    EXPECT_FALSE(microphone().restartedAt());

    clock.advance(100ms);
    microphone().check();
    EXPECT_EQ(microphone().restartedAt(), clock.uptime());
    const QString restarted =
        QStringLiteral("prompter: no sound from the microphone for 3 s; listening to the microphone again");
    EXPECT_EQ(logged(QStringLiteral("prompter: no sound")), QStringList{restarted});

    // Nine seconds after the restart the silence is long enough again, but the ten second pause
    // between restarts still holds. The next 1100 ms bring it to 10.1 seconds.
    clock.advance(9s);
    microphone().check();
    EXPECT_EQ(logged(QStringLiteral("prompter: no sound")).size(), 1);
    clock.advance(1100ms);
    microphone().check();
    EXPECT_EQ(logged(QStringLiteral("prompter: no sound")).size(), 2);
}

TEST_F(MicrophoneTest, SoundStillComingIsNoSilenceWhileTheLevelsWaitForTheGuiThread) {
    listen();
    const auto sink = microphone().levelSink();
    // The sound server's thread keeps delivering; the GUI thread, busy,
    // has not yet taken a single level.
    for (int piece = 0; piece < 40; ++piece) {
        // Forty pieces cover four seconds, longer than the silence allowed. Events are not
        // drained, so the check has to go by the time at which the sink was called.
        clock.advance(100ms);
        sink(levelOf(-40), true);
    }
    microphone().check();
    EXPECT_FALSE(microphone().restartedAt());

    // Once the sound stops, the three seconds count from its last piece.
    clock.advance(3100ms);
    microphone().check();
    EXPECT_EQ(microphone().restartedAt(), clock.uptime());
}

TEST_F(MicrophoneTest, ARestartOutsideASessionOrWhileNotListeningDoesNothing) {
    microphone().restart(QStringLiteral("the microphone changed"));
    EXPECT_FALSE(microphone().restartedAt());
    listen();
    // Ending the session leaves the microphone marked as on, so this shows that the session alone
    // is enough to stop a restart.
    prompter.setActive(false);
    microphone().restart(QStringLiteral("the microphone changed"));
    EXPECT_FALSE(microphone().restartedAt());
    EXPECT_TRUE(prompter.micOn());
}

}  // namespace
