#include "Cuewell/hearing/AudioTap.h"
#include "Cuewell/hearing/SoundLevel.h"
#include "Platform/audio/Resampler.h"
#include "fakes/SpokenAudio.h"
#include "support/EventLoop.h"
#include "support/OwnSoundServer.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <sndfile.h>

#include <gtest/gtest.h>

#include <mutex>

using testsupport::realWork;

using platform::AudioBuffer;

namespace {

QString writeWave(const QString& path, const AudioBuffer& audio) {
    SF_INFO info{};
    info.samplerate = int(audio.sampleRate());
    info.channels = audio.channels();
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.toUtf8().constData(), SFM_WRITE, &info);
    sf_writef_float(file, audio.samples().constData(), audio.frameCount());
    sf_close(file);
    return path;
}

// What a tap hears, piece by piece, and the failures it tells.
class TapHeard {
public:
    void add(const AudioBuffer& buffer) {
        std::lock_guard guard(mutex_);
        loud_ += soundLevel(buffer) > 0.02f ? 1 : 0;
    }
    void failed(const QString& sentence) {
        std::lock_guard guard(mutex_);
        failures_.append(sentence);
    }
    int loud() const {
        std::lock_guard guard(mutex_);
        return loud_;
    }
    void forget() {
        std::lock_guard guard(mutex_);
        loud_ = 0;
    }
    QStringList failures() const {
        std::lock_guard guard(mutex_);
        return failures_;
    }

private:
    mutable std::mutex mutex_;
    int loud_ = 0;
    QStringList failures_;
};

}  // namespace

TEST(AudioTapTest, TheTapFollowsTheDefaultOutputAndSaysWhenNoneIsLeft) {
    OwnSoundServer server;
    ASSERT_TRUE(server.started()) << "pulseaudio did not start";
    auto connection = platform::PulseConnection::open(QStringLiteral("tavro tests"));
    ASSERT_TRUE(connection.ok()) << connection.error().message.toStdString();
    const auto first = connection.value()->loadModule("module-null-sink", "sink_name=tavro_first");
    ASSERT_TRUE(first.ok());
    ASSERT_EQ(connection.value()->serverInfo().value().defaultSink, QStringLiteral("tavro_first"));

    TapHeard heard;
    AudioTap tap;
    tap.setOnBuffer([&](const AudioBuffer& buffer) { heard.add(buffer); });
    tap.setOnFailure([&](const QString& sentence) { heard.failed(sentence); });
    ASSERT_TRUE(tap.start(connection.value()).ok());
    EXPECT_EQ(tap.source(), QStringLiteral("tavro_first.monitor"));

    QTemporaryDir folder;
    const AudioBuffer speech = testsupport::spokenAudio(QStringLiteral("Can you hear me now"));
    const QString file = writeWave(folder.filePath(QStringLiteral("speech.wav")), speech);
    auto playIntoTheDefault = [&] {
        heard.forget();
        QProcess player;
        player.start(QStringLiteral("paplay"), {file});
        EXPECT_TRUE(player.waitForStarted());
        EXPECT_TRUE(testsupport::runUntil([&] { return heard.loud() >= 10; }, realWork));
        EXPECT_TRUE(player.waitForFinished());
    };

    // A headset is plugged in and chosen during the call.
    const auto second = connection.value()->loadModule("module-null-sink", "sink_name=tavro_second");
    ASSERT_TRUE(second.ok());
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(OwnSoundServer::pactl({"set-default-sink", "tavro_second"}));
    ASSERT_TRUE(testsupport::runUntil([&] { return tap.source() == QStringLiteral("tavro_second.monitor"); },
                                      std::chrono::milliseconds(1000)))
        << "followed within a second";
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_TRUE(tap.isRunning());
    playIntoTheDefault();

    // It is taken away again: the server falls back to the first output.
    ASSERT_TRUE(connection.value()->unloadModule(second.value()).ok());
    ASSERT_TRUE(testsupport::runUntil([&] { return tap.source() == QStringLiteral("tavro_first.monitor"); }, realWork));
    EXPECT_TRUE(tap.isRunning());
    playIntoTheDefault();
    EXPECT_TRUE(heard.failures().isEmpty());

    // No output is left at all.
    ASSERT_TRUE(connection.value()->unloadModule(first.value()).ok());
    ASSERT_TRUE(testsupport::runUntil([&] { return !heard.failures().isEmpty(); }, realWork));
    EXPECT_FALSE(tap.isRunning());
    EXPECT_EQ(heard.failures(), QStringList{QStringLiteral("The sound system has no output to listen to.")});
    tap.stop();
}

TEST(AudioTapTest, WhatTheComputerPlaysArrivesAsSixteenKilohertzMono) {
    ASSERT_FALSE(qEnvironmentVariable("PULSE_SERVER").isEmpty())
        << "run under scripts/test-session (it starts the sound server)";
    auto connection = platform::PulseConnection::open(QStringLiteral("tavro tests"));
    ASSERT_TRUE(connection.ok()) << connection.error().message.toStdString();

    std::mutex mutex;
    QList<AudioBuffer> heard;
    AudioTap tap;
    tap.setOnBuffer([&](const AudioBuffer& buffer) {
        std::lock_guard guard(mutex);
        heard.append(buffer);
    });
    ASSERT_TRUE(tap.start(connection.value()).ok());
    EXPECT_TRUE(tap.isRunning());

    // Speech at 22.05 kHz stereo, played by a real player into the output.
    QTemporaryDir folder;
    const AudioBuffer speech = testsupport::spokenAudio(QStringLiteral("Can you hear me now"));
    auto convert = platform::Resampler::make(16000, 1, 22050, 2).value();
    const QString file = writeWave(folder.filePath(QStringLiteral("speech.wav")), convert->convert(speech));
    QProcess player;
    player.start(QStringLiteral("paplay"), {file});
    ASSERT_TRUE(player.waitForStarted());
    auto loudPieces = [&] {
        std::lock_guard guard(mutex);
        return std::count_if(heard.begin(), heard.end(), [](const AudioBuffer& b) { return soundLevel(b) > 0.02f; });
    };
    ASSERT_TRUE(testsupport::runUntil([&] { return loudPieces() >= 10; }, realWork));
    ASSERT_TRUE(player.waitForFinished());
    tap.stop();
    EXPECT_FALSE(tap.isRunning());

    std::lock_guard guard(mutex);
    for (const AudioBuffer& buffer : heard) {
        ASSERT_EQ(buffer.sampleRate(), 16000);
        ASSERT_EQ(buffer.channels(), 1);
        ASSERT_FALSE(buffer.isEmpty());
    }
}

TEST(AudioTapTest, EmptyPiecesAndAMissingHandlerReachNobody) {
    AudioTap tap;
    tap.deliver(AudioBuffer(16000, 1, {0.1f}));  // no handler yet
    int calls = 0;
    tap.setOnBuffer([&](const AudioBuffer&) { ++calls; });
    tap.deliver(AudioBuffer());
    tap.deliver(AudioBuffer(16000, 1, {}));
    EXPECT_EQ(calls, 0);
    tap.deliver(AudioBuffer(16000, 1, {0.1f}));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(tap.start(nullptr).ok());
}
