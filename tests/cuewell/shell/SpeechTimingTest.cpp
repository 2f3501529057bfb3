// The speech timing of a rehearsal on generated WAV files: the voiced
// curve (gaps filled up to 100 ms, silence, short files, both common
// rates), the real-time feeds on the fake clock, and the on-the-word bound.

#include "Cuewell/shell/SpeechTiming.h"
#include "support/FakeClock.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>

using namespace std::chrono_literals;

namespace {

// Segments of a recording: seconds of a 440 Hz tone at half scale, or of
// silence.
struct Segment {
    // False stands for samples of exactly zero, not faint noise.
    bool tone;
    // The length is in samples, so its duration depends on the rate: 24000 is 1.5 s at 16 kHz and
    // half a second at 48 kHz.
    int samples;
};

QList<float> render(const QList<Segment>& segments, int rate) {
    QList<float> samples;
    for (const Segment& segment : segments) {
        for (int i = 0; i < segment.samples; ++i) {
            // The phase follows the position in the whole recording, not in the segment. A 20 ms
            // frame holds 8.8 periods of the tone at either rate, so no voiced frame falls in a
            // quiet part of the wave.
            samples.append(segment.tone ? 0.5F * std::sin(2 * M_PI * 440 * samples.size() / rate) : 0.0F);
        }
    }
    return samples;
}

QString writeWav(const QString& path, const QList<float>& samples, int rate, int channels = 1) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    // Float samples are stored without rounding, which the exact comparison of played and rendered
    // samples further down needs.
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    EXPECT_NE(file, nullptr);
    // Samples are interleaved and the call counts frames, one sample for each channel: 96000
    // stereo samples are 48000 frames.
    sf_writef_float(file, samples.data(), samples.size() / channels);
    // Closing completes the file, so it must come before the path is handed to a reader.
    sf_close(file);
    return path;
}

class Timing : public ::testing::Test {
protected:
    QString wav(const QString& name, const QList<float>& samples, int rate, int channels = 1) {
        return writeWav(folder.filePath(name), samples, rate, channels);
    }
    // The feeds are timed by this clock, so a test moves them on with advance() instead of
    // waiting. As a fixture member it outlives the tasks local to a test.
    testsupport::FakeClock clock;
    QTemporaryDir folder;
};

}  // namespace

TEST_F(Timing, PausesUpTo100MsCountAsVoicedAndLongerOnesLeaveTheCurveFlat) {
    // 16 kHz: frames of 320 samples. 25 voiced, a 100 ms gap, 25 voiced, a
    // 120 ms gap, 15 voiced.
    const int frame = 320;
    const QString path =
        wav("gaps.wav",
            render({{true, 25 * frame}, {false, 5 * frame}, {true, 25 * frame}, {false, 6 * frame}, {true, 15 * frame}},
                   16000),
            16000);
    const QList<double> curve = SpeechTiming::voiced(path);
    // One value for each frame, voiced or not: 25 + 5 + 25 + 6 + 15 = 76.
    ASSERT_EQ(curve.size(), 76);
    // The filled gap of five frames counts as voiced and the gap of six does not, so the curve is
    // divided by 70, not 76.
    const double voicedFrames = 25 + 5 + 25 + 15;
    // Each value includes its own frame, so index 24 stands for the first 25 frames.
    EXPECT_DOUBLE_EQ(curve[24], 25 / voicedFrames);
    EXPECT_DOUBLE_EQ(curve[29], 30 / voicedFrames) << "the 100 ms gap rises as if voiced";
    EXPECT_DOUBLE_EQ(curve[54], 55 / voicedFrames);
    for (int i = 55; i <= 60; ++i) {
        EXPECT_DOUBLE_EQ(curve[i], 55 / voicedFrames) << "the 120 ms gap stays flat at frame " << i;
    }
    EXPECT_DOUBLE_EQ(curve.last(), 1.0);
    EXPECT_TRUE(std::is_sorted(curve.begin(), curve.end()));
}

TEST_F(Timing, SilenceRisesEvenlyAndShortOrUnreadableFilesGiveNothing) {
    // With no voiced frame there is no voiced total to divide by, so each of the 16000 / 320 = 50
    // frames counts the same: 0.02 at the first, 1.0 at the last.
    const QList<double> silent = SpeechTiming::voiced(wav("silence.wav", QList<float>(16000, 0.0F), 16000));
    ASSERT_EQ(silent.size(), 50);
    for (int i = 0; i < 50; ++i) {
        EXPECT_DOUBLE_EQ(silent[i], (i + 1) / 50.0);
    }

    // One sample less than a frame: without a whole frame there is no curve.
    EXPECT_TRUE(SpeechTiming::voiced(wav("short.wav", render({{true, 319}}, 16000), 16000)).isEmpty());
    QFile text(folder.filePath("notes.wav"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a recording");
    // Closed here so that the text is on disk before the file is read as a recording.
    text.close();
    EXPECT_TRUE(SpeechTiming::voiced(text.fileName()).isEmpty());
    EXPECT_TRUE(SpeechTiming::voiced(folder.filePath("missing.wav")).isEmpty());
}

TEST_F(Timing, FramesFollowTheRateAndOnlyTheFirstChannelCounts) {
    // 48 kHz stereo: 960-sample frames. The first channel speaks for the
    // first half; the second speaks all the time and is not listened to.
    QList<float> stereo;
    const QList<float> speech = render({{true, 24000}, {false, 24000}}, 48000);
    for (int i = 0; i < 48000; ++i) {
        stereo << speech[i] << 0.5F;
    }
    const QList<double> curve = SpeechTiming::voiced(wav("stereo.wav", stereo, 48000, 2));
    ASSERT_EQ(curve.size(), 50);
    // The 25 voiced frames of the first channel are all the speech there is, so the curve is full
    // halfway. If the constant second channel counted, it would be 0.5 here.
    EXPECT_DOUBLE_EQ(curve[24], 1.0);
    EXPECT_DOUBLE_EQ(curve[0], 1 / 25.0);
}

TEST_F(Timing, SpeakingPlaysTheFileInFiftyMillisecondChunksAtRealTimePace) {
    // 16480 samples are 20 chunks of 800 and a last one of 480.
    const QList<float> samples = render({{true, 16480}}, 16000);
    const QString path = wav("line.wav", samples, 16000);
    QList<platform::AudioBuffer> heard;
    QCoro::Task<> feed = SpeechTiming::speak(path, [&](const platform::AudioBuffer& buffer) { heard.append(buffer); });
    EXPECT_EQ(heard.size(), 1) << "the first chunk goes at once";
    // Chunk n is due (n - 1) * 50 ms after the start. At 949 ms the chunks due from 0 to 900 ms
    // have gone, 19 in all; the twentieth is due at 950 ms.
    clock.advance(949ms);
    EXPECT_EQ(heard.size(), 19);
    clock.advance(1ms);
    EXPECT_EQ(heard.size(), 20);
    clock.advance(50ms);
    EXPECT_EQ(heard.size(), 21);
    // The last chunk went out at 1000 ms, but the feed waits after it too and is ready by 1050 ms,
    // though that chunk holds only 30 ms of sound.
    EXPECT_FALSE(feed.isReady());
    clock.advance(50ms);
    EXPECT_TRUE(feed.isReady());

    QList<float> played;
    for (int i = 0; i < heard.size(); ++i) {
        EXPECT_EQ(heard[i].sampleRate(), 16000);
        EXPECT_EQ(heard[i].frameCount(), i < 20 ? 800 : 480) << "chunk " << i;
        played += heard[i].samples();
    }
    EXPECT_EQ(played, samples) << "what the consumer heard is the recording";
}

TEST_F(Timing, SpeakingAt48kHzHandsOver2400FramesAndAMissingFileSaysSo) {
    const QString path = wav("line48.wav", render({{true, 4800}}, 48000), 48000);
    QList<qsizetype> sizes;
    QCoro::Task<> feed =
        SpeechTiming::speak(path, [&](const platform::AudioBuffer& b) { sizes.append(b.frameCount()); });
    // 50 ms at 48 kHz are 2400 frames, so the chunks go at 0 and 50 ms and the wait after the
    // second ends at 100 ms.
    clock.advance(100ms);
    EXPECT_EQ(sizes, (QList<qsizetype>{2400, 2400}));
    EXPECT_TRUE(feed.isReady());

    // Capturing starts before the call because the message is printed during it, without the clock
    // moving.
    testing::internal::CaptureStdout();
    int calls = 0;
    QCoro::Task<> missing =
        SpeechTiming::speak(folder.filePath("gone.wav"), [&](const platform::AudioBuffer&) { ++calls; });
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "no file gone.wav\n");
    EXPECT_TRUE(missing.isReady());
    EXPECT_EQ(calls, 0);
}

TEST_F(Timing, QuietDeliversFaintNoiseChunkByChunk) {
    QList<platform::AudioBuffer> heard;
    QCoro::Task<> two = SpeechTiming::quiet(2s, [&](const platform::AudioBuffer& buffer) { heard.append(buffer); });
    // Two seconds are 40 chunks, the last sent at 1950 ms; the task ends one chunk length later.
    clock.advance(1950ms);
    EXPECT_EQ(heard.size(), 40);
    clock.advance(50ms);
    EXPECT_TRUE(two.isReady());
    bool anyNoise = false;
    for (const platform::AudioBuffer& buffer : heard) {
        ASSERT_EQ(buffer.sampleRate(), 16000);
        ASSERT_EQ(buffer.channels(), 1);
        ASSERT_EQ(buffer.frameCount(), 800);
        for (const float sample : buffer.samples()) {
            ASSERT_GE(sample, -0.0005F);
            // A double just under the level can round up to it as a float.
            ASSERT_LE(sample, 0.0005F);
            // Plain zeros would pass the range checks above, so at least one sample must differ
            // from zero.
            anyNoise = anyNoise || sample != 0;
        }
    }
    EXPECT_TRUE(anyNoise);

    // A duration shorter than one chunk, zero or negative still delivers one chunk and takes its
    // 50 ms.
    for (const double seconds : {0.01, 0.0, -1.0}) {
        int chunks = 0;
        QCoro::Task<> brief =
            SpeechTiming::quiet(platform::Seconds(seconds), [&](const platform::AudioBuffer&) { ++chunks; });
        clock.advance(50ms);
        EXPECT_EQ(chunks, 1) << seconds;
        EXPECT_TRUE(brief.isReady());
    }
}

TEST(OnTheWord, KeepsOffsetsWithinThreeQuartersOfAWordPlusATenth) {
    // The curve first reaches 0.999 at frame 150: 3 s for 10 words, 0.3 s a
    // word, so the bound is 0.325 s.
    QList<double> curve;
    for (int i = 0; i < 200; ++i) {
        // Frame 149 is at 149 / 150 = 0.993, still under 0.999, and frame 150 jumps to 1.0. At 20
        // ms a frame that is 3 s.
        curve.append(i < 150 ? i / 150.0 : 1.0);
    }
    // The bound is 0.75 * 0.3 + 0.1 = 0.325 s on either side, so 0.35 and -0.33 are dropped. The
    // kept offsets stay in their order.
    EXPECT_EQ(SpeechTiming::onTheWord(curve, 10, {-0.3, 0.32, 0.35, -0.33, 0.0}), (QList<double>{-0.3, 0.32, 0.0}));
    // A curve that never gets there counts its whole length.
    EXPECT_EQ(SpeechTiming::onTheWord(QList<double>(150, 0.5), 10, {0.32, 0.35}), (QList<double>{0.32}));
    // Without words there is no length of a word to measure by, so even an offset of zero is not
    // kept.
    EXPECT_TRUE(SpeechTiming::onTheWord(curve, 0, {0.0}).isEmpty());
}
