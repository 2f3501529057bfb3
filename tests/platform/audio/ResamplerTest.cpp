/*
 * Checks that the resampler refuses unusable formats, converts a stream alike in one buffer or
 * many, and only mixes channels when the rates match. Samples may be held back between convert
 * calls, so flush comes last and its output is part of the result.
 */
#include "Platform/audio/Resampler.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

namespace {

AudioBuffer tone(double rate, int channels, double frequency, qsizetype frames, qsizetype offset = 0) {
    QList<float> samples(frames * channels);
    for (qsizetype i = 0; i < frames; ++i) {
        // The offset carries the phase on, so consecutive buffers join into one unbroken sine. 480
        // frames hold 4.4 periods of 440 Hz, so starting each at phase zero would put a jump at
        // the seams.
        const float value = 0.5f * float(std::sin(2 * M_PI * frequency * double(i + offset) / rate));
        for (int c = 0; c < channels; ++c) {
            samples[i * channels + c] = value;
        }
    }
    return AudioBuffer(rate, channels, samples);
}

}  // namespace

TEST(ResamplerTest, RefusesFormatsWithoutRateOrChannels) {
    EXPECT_FALSE(Resampler::make(0, 1, 16000, 1).ok());
    EXPECT_FALSE(Resampler::make(48000, 0, 16000, 1).ok());
    EXPECT_FALSE(Resampler::make(48000, 1, NAN, 1).ok());
}

TEST(ResamplerTest, AStreamCutIntoBuffersConvertsLikeOnePiece) {
    auto whole = Resampler::make(48000, 2, 16000, 1).value();
    auto cut = Resampler::make(48000, 2, 16000, 1).value();
    const qsizetype frames = 48000;
    const AudioBuffer input = tone(48000, 2, 440, frames);

    QList<float> once = whole->convert(input).samples();
    once += whole->flush().samples();

    QList<float> pieces;
    for (qsizetype start = 0; start < frames; start += 480) {
        pieces += cut->convert(tone(48000, 2, 440, 480, start)).samples();
    }
    pieces += cut->flush().samples();

    ASSERT_EQ(once.size(), 16000);
    ASSERT_EQ(pieces.size(), once.size());
    for (qsizetype i = 0; i < once.size(); ++i) {
        ASSERT_NEAR(pieces[i], once[i], 1e-4) << i;
    }
    // The tone is still a 440 Hz tone of the same strength.
    int crossings = 0;
    for (qsizetype i = 1000; i < 15000; ++i) {
        crossings += once[i - 1] < 0 && once[i] >= 0;
    }
    // 14000 samples at 16000 Hz last 0.875 s, and 0.875 * 440 = 385 rising crossings.
    EXPECT_NEAR(crossings, 385, 2);
}

TEST(ResamplerTest, SameRateOnlyMixesChannelsAndOtherFormatsGiveNothing) {
    auto resampler = Resampler::make(16000, 2, 16000, 1).value();
    const AudioBuffer stereo(16000, 2, {0.2f, 0.4f, -1.0f, 0.0f});
    // Each output sample is the mean of its frame: (0.2 + 0.4) / 2 = 0.3 and (-1 + 0) / 2 = -0.5.
    EXPECT_EQ(resampler->convert(stereo), AudioBuffer(16000, 1, {0.3f, -0.5f}));
    EXPECT_TRUE(resampler->convert(AudioBuffer(44100, 2, {0.1f, 0.1f})).isEmpty());
    EXPECT_TRUE(resampler->flush().isEmpty());
}
