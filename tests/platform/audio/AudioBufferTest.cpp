/*
 * Pins down the arithmetic of interleaved buffers: frames are samples divided by channels,
 * duration is frames divided by rate, and conversion to and from 16-bit integers scales and clips.
 */
#include "Platform/audio/AudioBuffer.h"

#include <gtest/gtest.h>

using platform::AudioBuffer;

TEST(AudioBufferTest, MeasuresFramesAndDurationOfInterleavedSamples) {
    const AudioBuffer stereo(48000, 2, QList<float>(96000, 0.25f));
    EXPECT_EQ(stereo.frameCount(), 48000);
    EXPECT_DOUBLE_EQ(stereo.duration(), 1.0);
    EXPECT_FALSE(stereo.isEmpty());

    // A rate of zero gives a duration of zero, not a division by zero.
    const AudioBuffer noRate(0, 1, QList<float>(10, 0.0f));
    EXPECT_DOUBLE_EQ(noRate.duration(), 0.0);
    EXPECT_TRUE(AudioBuffer().isEmpty());
}

TEST(AudioBufferTest, DropsATrailingPartialFrame) {
    const AudioBuffer buffer(16000, 2, {0.1f, 0.2f, 0.3f});
    // Three samples in two channels make one whole frame; the third sample is removed from the
    // data, not just left out of the count.
    EXPECT_EQ(buffer.frameCount(), 1);
    EXPECT_EQ(buffer.samples(), (QList<float>{0.1f, 0.2f}));
}

TEST(AudioBufferTest, SilencedKeepsFormatAndLength) {
    const AudioBuffer buffer(44100, 2, {0.5f, -0.5f, 0.25f, 1.0f});
    const AudioBuffer quiet = buffer.silenced();
    EXPECT_TRUE(quiet.sameFormat(buffer));
    EXPECT_EQ(quiet.frameCount(), 2);
    EXPECT_EQ(quiet.samples(), (QList<float>{0, 0, 0, 0}));
}

TEST(AudioBufferTest, FirstChannelAndSixteenBitSamples) {
    const AudioBuffer buffer(8000, 2, {1.5f, 0.0f, -1.0f, 0.0f, 0.5f, 0.0f});
    EXPECT_EQ(buffer.firstChannel().samples(), (QList<float>{1.5f, -1.0f, 0.5f}));
    // Out-of-range samples clip at full scale.
    EXPECT_EQ(buffer.firstChannel().toInt16(), (QList<std::int16_t>{32767, -32767, 16384}));
    // Reading divides by 32768, so 16384 becomes 0.5 and -32768 exactly -1.0, while writing above
    // gave -32767 for -1.0: the lowest integer does not survive a round trip.
    const std::int16_t raw[] = {16384, -32768};
    EXPECT_EQ(AudioBuffer::fromInt16(8000, 1, raw, 2).samples(), (QList<float>{0.5f, -1.0f}));
}
