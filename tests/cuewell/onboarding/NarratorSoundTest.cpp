// The narrator on a sound server of the test's own: the silence of the
// default output followed as pactl mutes, lowers and replaces it; turning
// it on; and real clips played into a null sink and recorded from its
// monitor: when the sound begins after `say`, that the sound falls inside
// the words' times, and that a muted clip is heard as silence.

#include "BuiltNarration.h"
#include "Cuewell/onboarding/Narrator.h"
#include "MonitorRecording.h"
#include "Platform/audio/PulseConnection.h"
#include "Platform/audio/PulseOutputLevel.h"
#include "Platform/audio/PulseRecordStream.h"
#include "Platform/audio/PulseSoundClips.h"
#include "Platform/audio/SoundFile.h"
#include "Platform/clock/Clock.h"
#include "Platform/defaults/Defaults.h"
#include "support/EventLoop.h"
#include "support/OwnSoundServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <mutex>

using namespace std::chrono_literals;

namespace {

constexpr int recordRate = MonitorRecording::rate;

QString pactlRead(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral("pactl"), arguments);
    tool.waitForFinished(10000);
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

double energy(const std::vector<float>& samples, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < std::min(to, samples.size()); ++i) {
        sum += double(samples[i]) * samples[i];
    }
    return sum;
}

// Where the sound of a clip begins in its own file.
size_t clipOnset(const QString& name, float threshold) {
    platform::SoundFile file(QDir(TAVRO_VOICE_FOLDER).filePath(name + ".flac"));
    size_t at = 0;
    while (file.isOpen() && !file.atEnd()) {
        const auto piece = file.read(4096);
        if (!piece || piece->frameCount() == 0) {
            break;
        }
        for (const float sample : piece->samples()) {
            if (std::abs(sample) > threshold) {
                return at;
            }
            ++at;
        }
    }
    return at;
}

class NarratorSound : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.started()) << "pulseaudio did not start";
        ASSERT_TRUE(OwnSoundServer::pactl({"load-module", "module-null-sink", "sink_name=speakers"}));
        ASSERT_TRUE(OwnSoundServer::pactl({"set-default-sink", "speakers"}));
        ASSERT_TRUE(OwnSoundServer::pactl({"set-sink-volume", "speakers", "100%"}));
    }

    // The narrator over the server's default output, as the program makes
    // it (made once the test has set the output up).
    Narrator& narrator() {
        if (!narrator_) {
            output_ = std::make_unique<platform::PulseOutputLevel>();
            narrator_ = std::make_unique<Narrator>(defaults, index, TAVRO_VOICE_FOLDER, clips, *output_,
                                                   platform::Clock::shared());
        }
        return *narrator_;
    }
    platform::PulseOutputLevel& output() {
        narrator();
        return *output_;
    }
    // Records what the speakers play, once they render steadily.
    bool listen() { return server.keepRendering(QStringLiteral("speakers")) && monitor.start("speakers.monitor"); }

    OwnSoundServer server;
    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath("defaults.conf")};
    const QMap<QString, NarrationPart> index = builtNarration();
    MonitorRecording monitor;
    platform::PulseSoundClips clips{QStringLiteral("narration test")};

private:
    std::unique_ptr<platform::PulseOutputLevel> output_;
    std::unique_ptr<Narrator> narrator_;
};

constexpr float loud = 0.02f;

}  // namespace

TEST_F(NarratorSound, TheOutputsSilenceFollowsTheServerWithinTheVoiceButtonsCheck) {
    EXPECT_FALSE(narrator().macSilent());

    struct Step {
        const char* what;
        QStringList pactl;
        bool silent;
    };
    const Step steps[] = {
        {"muted", {"set-sink-mute", "speakers", "1"}, true},
        {"unmuted", {"set-sink-mute", "speakers", "0"}, false},
        {"at 1 %", {"set-sink-volume", "speakers", "1%"}, true},
        {"at 5 %", {"set-sink-volume", "speakers", "5%"}, false},
        {"another output comes", {"load-module", "module-null-sink", "sink_name=headphones"}, false},
        {"the other output muted", {"set-sink-mute", "headphones", "1"}, false},
        {"the muted output chosen", {"set-default-sink", "headphones"}, true},
        {"the first output chosen again", {"set-default-sink", "speakers"}, false},
        {"every output taken away", {"unload-module", "module-null-sink"}, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        ASSERT_TRUE(OwnSoundServer::pactl(step.pactl));
        EXPECT_TRUE(testsupport::runUntil([&] { return narrator().macSilent() == step.silent; }, 400ms));
    }
    // With every output gone there is none to hear.
    EXPECT_TRUE(testsupport::runUntil([&] { return !output().level().output; }, 400ms));
    EXPECT_TRUE(output().level().server);
}

TEST_F(NarratorSound, TurningOnUnmutesTheOutputAndRaisesItToAThirdAndMore) {
    ASSERT_TRUE(OwnSoundServer::pactl({"set-sink-mute", "speakers", "1"}));
    ASSERT_TRUE(OwnSoundServer::pactl({"set-sink-volume", "speakers", "1%"}));
    ASSERT_TRUE(narrator().macSilent());
    narrator().turnOn();
    ASSERT_TRUE(testsupport::runUntil([&] { return !narrator().macSilent(); }, 2s));
    EXPECT_EQ(pactlRead({"get-sink-mute", "speakers"}), "Mute: no");
    EXPECT_TRUE(pactlRead({"get-sink-volume", "speakers"}).contains("35%"))
        << pactlRead({"get-sink-volume", "speakers"}).toStdString();
}

TEST(NarratorSoundless, NoSoundServerIsSilence) {
    const QByteArray saved = qgetenv("PULSE_SERVER");
    QTemporaryDir nowhere;
    qputenv("PULSE_SERVER", ("unix:" + nowhere.filePath("none")).toUtf8());
    {
        platform::PulseOutputLevel output;
        EXPECT_FALSE(output.level().server);
        EXPECT_TRUE(Narrator::isSilent(output.level()));
        // Nothing can turn such a silence into sound: the narrator says so,
        // and turning on only gives the voice back for when sound returns.
        QTemporaryDir folder;
        platform::Defaults defaults{folder.filePath("defaults.conf")};
        platform::PulseSoundClips clips{QStringLiteral("narration test")};
        Narrator narrator(defaults, {}, std::nullopt, clips, output, platform::Clock::shared());
        narrator.setMuted(true);
        EXPECT_TRUE(narrator.macSilent());
        EXPECT_TRUE(narrator.outputMissing());
        narrator.turnOn();
        EXPECT_FALSE(narrator.muted());
        EXPECT_TRUE(narrator.outputMissing());
    }
    qputenv("PULSE_SERVER", saved);
}

// The narration the build makes, as the film says it silently, where no
// sound server answers: every clip is said in turn and tells why it is not
// heard.
TEST(NarratorSoundless, TheBuiltNarrationIsSaidWithoutAServerAndTellsWhy) {
    // No server answers on that socket; the film's narrator is silent.
    struct NoServer {
        QByteArray saved = qgetenv("PULSE_SERVER");
        QTemporaryDir nowhere;
        NoServer() {
            qputenv("PULSE_SERVER", ("unix:" + nowhere.filePath("none")).toUtf8());
            Narrator::setSilent(true);
        }
        ~NoServer() {
            Narrator::setSilent(false);
            qputenv("PULSE_SERVER", saved);
        }
    } noServer;
    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath("defaults.conf")};
    platform::PulseSoundClips clips{QStringLiteral("narration test")};
    platform::PulseOutputLevel output;
    const QMap<QString, NarrationPart> index = builtNarration();
    ASSERT_FALSE(index.isEmpty());
    Narrator narrator(defaults, index, TAVRO_VOICE_FOLDER, clips, output, platform::Clock::shared());
    QStringList said;
    QStringList troubled;
    narrator.onSay = [&](const QString& clip) { said.append(clip); };
    narrator.onTrouble = [&](const QString& clip, const QString& why) {
        troubled.append(clip);
        EXPECT_TRUE(why.startsWith("The sound system")) << why.toStdString();
    };
    for (const QString& clip : index.keys()) {
        narrator.say(clip);
        EXPECT_FALSE(narrator.hasClip());
    }
    EXPECT_EQ(said, index.keys());
    EXPECT_EQ(troubled, index.keys());
}

TEST_F(NarratorSound, AClipIsHeardAtOnceAndItsSoundFallsInsideItsWords) {
    ASSERT_TRUE(listen());
    Narrator& narrator = this->narrator();
    const NarrationPart& hello = index["hello"];
    const size_t onset = clipOnset("hello", loud);

    narrator.prepare("hello");
    ASSERT_TRUE(testsupport::runUntil([&] { return narrator.prepared("hello"); }));
    const size_t before = monitor.size();
    const qint64 said = monitor.now();
    narrator.say("hello");
    const size_t wanted = before + size_t((hello.length + 0.5) * recordRate);
    ASSERT_TRUE(testsupport::runUntil([&] { return monitor.size() >= wanted; }, testsupport::realWork));
    const std::optional<size_t> heard = monitor.firstLoud(before, loud);
    ASSERT_TRUE(heard.has_value());
    const double late = double(monitor.timeOf(*heard) - said) / 1e9 - double(onset) / recordRate;
    EXPECT_LT(late, 0.05) << "the sound began " << late << " s after say";

    // The recording's clock, with its start where the clip's sound begins.
    const std::vector<float> samples = monitor.samples();
    const size_t start = *heard - std::min(*heard, onset);
    double inWords = 0;
    for (const NarrationWord& word : hello.words) {
        // A word sounds from its start to its end, give or take the
        // server's block of 10 ms.
        const size_t from = start + size_t(std::max(0.0, word.from - 0.01) * recordRate);
        const size_t to = start + size_t((word.to + 0.01) * recordRate);
        inWords += energy(samples, from, to);
        if (word.to - word.from > 0.1) {
            EXPECT_GT(energy(samples, from, to) / double(to - from), 1e-4) << word.text.toStdString();
        }
    }
    const double all = energy(samples, before, samples.size());
    ASSERT_GT(all, 0);
    EXPECT_GT(inWords / all, 0.97);
}

TEST_F(NarratorSound, AMutedClipPlaysOnAsSilence) {
    ASSERT_TRUE(listen());
    Narrator& narrator = this->narrator();
    narrator.setMuted(true);
    const size_t before = monitor.size();
    narrator.say("talk");
    const size_t wanted = before + size_t(index["talk"].length * recordRate);
    ASSERT_TRUE(testsupport::runUntil([&] { return monitor.size() >= wanted; }, testsupport::realWork));
    EXPECT_FALSE(monitor.firstLoud(before, 0.001f).has_value());
    // It played on all along: unmuted now, nothing more is left to hear.
    EXPECT_TRUE(narrator.hasClip());
    narrator.setMuted(false);
    const size_t after = monitor.size();
    ASSERT_TRUE(testsupport::runUntil([&] { return monitor.size() >= after + recordRate / 2; }, testsupport::realWork));
    EXPECT_FALSE(monitor.firstLoud(after, 0.001f).has_value());
}

// The time from `say` to the first sample heard, for a prepared clip and
// for one opened on the spot: median and 90th percentile over 50 calls.
TEST_F(NarratorSound, SoundBeginsSoonAfterSay) {
    ASSERT_TRUE(listen());
    Narrator& narrator = this->narrator();
    const size_t onset = clipOnset("hello", loud);

    const auto measure = [&](bool prepared) {
        std::vector<double> delays;
        for (int call = 0; call < 50; ++call) {
            if (prepared) {
                narrator.prepare("hello");
                EXPECT_TRUE(testsupport::runUntil([&] { return narrator.prepared("hello"); }));
            }
            const size_t before = monitor.size();
            const qint64 said = monitor.now();
            narrator.say("hello");
            std::optional<size_t> heard;
            EXPECT_TRUE(
                testsupport::runUntil([&] { return (heard = monitor.firstLoud(before, loud)).has_value(); }, 5s));
            if (heard) {
                delays.push_back(double(monitor.timeOf(*heard) - said) / 1e6 - double(onset) * 1000 / recordRate);
            }
            narrator.stop();
            // The faded clip is stopped and the sink quiet again.
            const size_t stopped = monitor.size();
            EXPECT_TRUE(testsupport::runUntil([&] { return monitor.size() >= stopped + recordRate / 4; }, 5s));
        }
        std::sort(delays.begin(), delays.end());
        return delays;
    };
    const std::vector<double> prepared = measure(true);
    const std::vector<double> unprepared = measure(false);
    ASSERT_EQ(prepared.size(), 50u);
    ASSERT_EQ(unprepared.size(), 50u);
    std::printf("say to first sample heard, prepared: median %.1f ms, p90 %.1f ms; unprepared: median %.1f ms, "
                "p90 %.1f ms\n",
                prepared[25], prepared[45], unprepared[25], unprepared[45]);
    EXPECT_LT(prepared[25], 50.0);
}
