/*
 * Runs the hearing with real recording against a sound server of the test's own, while the
 * recognisers are fakes that keep what they are given. A null sink is the default output and its
 * monitor the default microphone, so one tone reaches both the call's recording and the user's.
 * The tests then change, suspend, unplug or kill parts of that server and watch the status, the
 * log and the buffers. Sound arrives in real time from another process, so most checks poll with
 * runUntil instead of expecting a result at once.
 */
#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/hearing/SoundLevel.h"
#include "Cuewell/prompter/CallHearing.h"
#include "Cuewell/prompter/Microphone.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/prompter/PrompterStatus.h"
#include "FakeEars.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/log/AppLog.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"
#include "support/OwnSoundServer.h"
#include <QCoro/QCoroTask>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace std::chrono_literals;
using promptertests::FakeEars;

namespace {

// Plays a tone of two seconds into the default output.
class Tone {
public:
    Tone() {
        // The format given to pacat must match the bytes written below: 32 bit floats, 16000 a
        // second, one channel. A different rate or channel count would change the tone's pitch and
        // length.
        player_.start(QStringLiteral("pacat"),
                      {"--playback", "--raw", "--format=float32le", "--rate=16000", "--channels=1"});
        QByteArray samples;
        for (int i = 0; i < 2 * 16000; ++i) {
            // The peak is 0.5, well over the 0.1 that loud asks for.
            const float sample = 0.5f * float(std::sin(2 * M_PI * 440 * i / 16000.0));
            samples.append(reinterpret_cast<const char*>(&sample), sizeof sample);
        }
        player_.write(samples);
        // Closing the input lets pacat end once it has played everything; left open, it would wait
        // for more samples and the destructor would run into its time limit.
        player_.closeWriteChannel();
    }
    ~Tone() {
        // Waits for the tone to play out, so the end of a Tone's scope is also the end of its
        // sound. A player still running after ten seconds is killed and then waited for, since a
        // QProcess must not be destroyed while its process runs.
        if (!player_.waitForFinished(10000)) {
            player_.kill();
            player_.waitForFinished();
        }
    }

private:
    QProcess player_;
};

// One buffer above the level is enough, and an empty list is not loud.
bool loud(const QList<platform::AudioBuffer>& buffers) {
    return std::any_of(buffers.cbegin(), buffers.cend(),
                       [](const platform::AudioBuffer& buffer) { return soundLevel(buffer) > 0.1f; });
}

class HearingOnSoundServer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.started()) << "pulseaudio did not start";
        // The sink has to exist before it can be made the default, and its monitor exists only
        // with it.
        ASSERT_TRUE(OwnSoundServer::pactl({"load-module", "module-null-sink", "sink_name=tavro_call"}));
        ASSERT_TRUE(OwnSoundServer::pactl({"set-default-sink", "tavro_call"}));
        // The user's microphone hears the room, where the call plays.
        ASSERT_TRUE(OwnSoundServer::pactl({"set-default-source", "tavro_call.monitor"}));
        AppLog::useFile(folder.filePath(QStringLiteral("app.log")));
        ears.install(prompter);
        // Set after the fakes are installed, so that the standard capture is the one in use while
        // the recognisers stay fake.
        prompter.hearing().engines().capture = CallHearing::Engines::standard().capture;
    }
    void TearDown() override {
        // Listening ends while the log still goes to the test's file; the log is then turned away
        // from that file before its folder is removed.
        prompter.hearing().stopListening();
        AppLog::flush();
        AppLog::useFile(QString());
    }

    // Flushes first so that lines still held back are counted. It counts occurrences of the text
    // anywhere in the file, and gives 0 when the file can't be opened.
    int logged(const QString& line) const {
        AppLog::flush();
        QFile file(folder.filePath(QStringLiteral("app.log")));
        if (!file.open(QIODevice::ReadOnly)) {
            return 0;
        }
        return int(QString::fromUtf8(file.readAll()).count(line));
    }

    void listen() {
        prompter.setActive(true);
        // Runs the event loop until the start has finished, so the checks after it see a settled
        // state. A failed assertion here leaves only this helper, not the test that called it.
        QCoro::waitFor(prompter.hearing().startListening());
        ASSERT_TRUE(prompter.hearing().capturesCall()) << prompter.status().value_or(QString()).toStdString();
    }

    // Members are destroyed in reverse order, so the server outlives the prompter that records
    // from it, and the folder and defaults outlive the prompter that uses them.
    OwnSoundServer server;
    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath(QStringLiteral("defaults.conf"))};
    Prompter prompter{defaults};
    FakeEars ears;
};

TEST_F(HearingOnSoundServer, WhatTheCallPlaysReachesTheCallsEngine) {
    listen();
    Tone tone;
    EXPECT_TRUE(testsupport::runUntil([&] { return loud(ears.made.front()->heardSoFar()); }, testsupport::realWork));
}

TEST_F(HearingOnSoundServer, TheCallsSoundInTheMicrophoneReachesTheUserAsSilence) {
    // The room hears the call more quietly than the call itself plays.
    ASSERT_TRUE(OwnSoundServer::pactl({"set-source-volume", "tavro_call.monitor", "50%"}));
    listen();
    ASSERT_TRUE(prompter.micOn());
    EXPECT_EQ(logged(QStringLiteral("prompter: microphone 16000 Hz, 1 ch")), 1);
    Tone tone;
    // The meter runs from 0 at -50 dB to 1 at -12 dB, so 0.3 is about -38.6 dB. Reaching it proves
    // that the tone is in the microphone, without which the silence checked below would mean
    // nothing.
    ASSERT_TRUE(testsupport::runUntil([&] { return prompter.micLevel() > 0.3f; }, testsupport::realWork));
    // The two recordings reach the gate a little apart as the tone begins;
    // once both carry it, the room's tone is the call's, not the user.
    const auto& reader = ears.recognitions.back();
    const auto heardSoFar = [&] {
        // The buffers are appended from another thread, so the list is copied under the reader's
        // lock and examined outside it.
        std::lock_guard guard(reader->mutex);
        return reader->appended;
    };
    const qsizetype onset = heardSoFar().size();
    // Skips the eight buffers after the onset, in which the gate may not yet have the tone from
    // both recordings. Only those after the next mark, at least four, are judged.
    ASSERT_TRUE(testsupport::runUntil([&] { return heardSoFar().size() >= onset + 8; }, testsupport::realWork));
    const qsizetype before = heardSoFar().size();
    ASSERT_TRUE(testsupport::runUntil([&] { return heardSoFar().size() >= before + 4; }, testsupport::realWork));
    EXPECT_GT(prompter.micLevel(), 0.3f);
    EXPECT_FALSE(prompter.micVoice());
    const QList<platform::AudioBuffer> heard = heardSoFar().mid(before);
    EXPECT_FALSE(loud(heard));
    for (const auto& buffer : heard) {
        // Silencing keeps the length: each buffer still has its full number of frames, so the
        // recogniser gets no gap in time.
        EXPECT_EQ(buffer.frameCount(), Microphone::framesPerBuffer);
    }
}

TEST_F(HearingOnSoundServer, AnotherMicrophoneChosenDuringTheCallIsHeardAtOnce) {
    listen();
    const QString restarted = QStringLiteral("prompter: the microphone changed; listening to the microphone again");
    ASSERT_TRUE(OwnSoundServer::pactl({"load-module", "module-null-sink", "sink_name=tavro_headset"}));
    ASSERT_TRUE(OwnSoundServer::pactl({"set-default-source", "tavro_headset.monitor"}));
    // At least one restart is asked for, so a second notice of the change would not fail the test.
    EXPECT_TRUE(testsupport::runUntil([&] { return logged(restarted) >= 1; }, testsupport::realWork));
    EXPECT_TRUE(prompter.micOn());
}

TEST_F(HearingOnSoundServer, AMicrophoneThatStopsDeliveringIsStartedAgainAfterThreeSeconds) {
    testsupport::FakeClock clock;
    listen();
    ASSERT_TRUE(prompter.micOn());
    // A suspended sink delivers nothing, and neither does its monitor, so the microphone goes
    // quiet without going away. Draining the events afterwards takes in sound already on its way
    // before the clock moves.
    ASSERT_TRUE(OwnSoundServer::pactl({"suspend-sink", "tavro_call", "1"}));
    testsupport::drainEvents();
    clock.advance(3s);
    const QString restarted =
        QStringLiteral("prompter: no sound from the microphone for 3 s; listening to the microphone again");
    // Exactly three seconds is not yet too long; the restart comes with the next second.
    EXPECT_EQ(logged(restarted), 0);
    clock.advance(1s);
    EXPECT_EQ(logged(restarted), 1);
    EXPECT_TRUE(prompter.micOn());
    // The fake clock is local and ends before TearDown runs, so listening is stopped here while
    // the clock is still in place.
    prompter.hearing().stopListening();
}

// A microphone unplugged in the middle of a call: the server falls back on
// an output's monitor, which is never recorded as the user; the status says
// what happened and what to do, and the microphone is heard again once it
// is back.
TEST_F(HearingOnSoundServer, AMicrophoneUnpluggedMidCallIsSaidAndNoMonitorTakesItsPlace) {
    ASSERT_TRUE(OwnSoundServer::pactl({"load-module", "module-null-sink", "sink_name=tavro_room"}));
    const auto plugIn = [] {
        // The remapped source is a source of its own and not a monitor, so it can stand for a real
        // microphone. It must be loaded before it is made the default.
        return OwnSoundServer::pactl({"load-module", "module-remap-source", "master=tavro_room.monitor",
                                      "source_name=tavro_headset", "source_properties=device.description=Headset"}) &&
               OwnSoundServer::pactl({"set-default-source", "tavro_headset"});
    };
    ASSERT_TRUE(plugIn());
    listen();
    ASSERT_TRUE(prompter.micOn());
    const auto& reader = ears.recognitions.back();
    const auto heardSoFar = [&] {
        std::lock_guard guard(reader->mutex);
        return reader->appended;
    };
    ASSERT_TRUE(OwnSoundServer::pactl({"unload-module", "module-remap-source"}));
    ASSERT_TRUE(testsupport::runUntil([&] { return prompter.status() == PrompterStatus::microphoneGone(); },
                                      testsupport::realWork))
        << prompter.status().value_or(QString()).toStdString();
    EXPECT_FALSE(prompter.micOn());
    EXPECT_TRUE(prompter.status()->endsWith(u'.'));
    // What the computer plays now reaches no one as the user's voice.
    const qsizetype before = heardSoFar().size();
    { Tone tone; }
    testsupport::drainEvents();
    EXPECT_FALSE(loud(heardSoFar().mid(before)));

    ASSERT_TRUE(plugIn());
    EXPECT_TRUE(testsupport::runUntil([&] { return prompter.micOn(); }, testsupport::realWork));
    EXPECT_NE(prompter.status(), PrompterStatus::microphoneGone());
}

// The sound server going away in the middle of a call stops the recording
// of the call: the status says so in a sentence, and what to do.
TEST_F(HearingOnSoundServer, ASoundServerThatGoesAwaySaysTheCallIsNoLongerHeard) {
    listen();
    // The server goes down under a running recording, and the test then waits for the prompter to
    // notice by itself.
    server.kill();
    const QString said = PrompterStatus::callSoundStopped(PrompterHost::appName);
    EXPECT_TRUE(testsupport::runUntil([&] { return prompter.status() == said; }, testsupport::realWork))
        << prompter.status().value_or(QString()).toStdString();
    EXPECT_FALSE(prompter.hearing().capturesCall());
    EXPECT_TRUE(said.endsWith(u'.'));
}

}  // namespace
