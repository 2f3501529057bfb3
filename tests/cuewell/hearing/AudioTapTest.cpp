#include "Cuewell/hearing/AudioTap.h"
#include "Cuewell/hearing/SoundLevel.h"
#include "Platform/audio/Resampler.h"
#include "fakes/SpokenAudio.h"
#include "support/EventLoop.h"

#include <QProcess>
#include <QTemporaryDir>

#include <sndfile.h>

#include <gtest/gtest.h>

#include <mutex>

using testsupport::kRealWork;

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

}  // namespace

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
    ASSERT_TRUE(testsupport::runUntil([&] { return loudPieces() >= 10; }, kRealWork));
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
