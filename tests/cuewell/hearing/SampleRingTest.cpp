/*
 * Checks a ring of audio samples between a writer and a reader: how much backlog it keeps, what it
 * drops when that grows too long, and what a reader gets when too little is there. The tests write
 * ramps of distinct values and read them back, so a lost, repeated or reordered sample shows as a
 * wrong number. The limits are lengths of time, so the sample rate given to reset decides them in
 * samples.
 */
#include "Cuewell/hearing/SampleRing.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

// Whole numbers of this size are exact in a float, so the tests can compare with equality.
// Starting at 1 keeps real samples apart from the 0.0 of padding.
std::vector<float> ramp(int count, float from = 1.0f) {
    std::vector<float> samples(static_cast<size_t>(count));
    std::iota(samples.begin(), samples.end(), from);
    return samples;
}

// The -1 fill shows up if read leaves part of the output untouched, which a zero fill would pass
// off as silence.
std::vector<float> readOut(SampleRing& ring, int count) {
    std::vector<float> out(static_cast<size_t>(count), -1.0f);
    ring.read(out.data(), count);
    return out;
}

}  // namespace

TEST(SampleRing, OverflowKeepsOnlyTheNewest40Milliseconds) {
    SampleRing ring;
    ring.reset(48000);
    const auto samples = ramp(6000);
    ring.write(samples.data(), 6000);

    const auto out = readOut(ring, 2000);
    // At 48 kHz, 6,000 samples exceed the 5,760 of 120 ms, so the backlog is cut to 1,920 and
    // reading starts at samples[4080].
    for (int i = 0; i < 1920; ++i) {
        ASSERT_EQ(out[static_cast<size_t>(i)], samples[static_cast<size_t>(6000 - 1920 + i)]) << i;
    }
    for (int i = 1920; i < 2000; ++i) {
        ASSERT_EQ(out[static_cast<size_t>(i)], 0.0f) << i;
    }
}

TEST(SampleRing, BacklogUpTo120MillisecondsIsKeptWhole) {
    SampleRing ring;
    ring.reset(48000);
    const auto samples = ramp(5760);
    ring.write(samples.data(), 5760);
    EXPECT_EQ(readOut(ring, 5760), samples);
}

TEST(SampleRing, ShortReadIsPaddedWithSilence) {
    SampleRing ring;
    ring.reset(48000);
    const auto samples = ramp(100);
    ring.write(samples.data(), 100);

    const auto out = readOut(ring, 512);
    EXPECT_EQ(std::vector<float>(out.begin(), out.begin() + 100), samples);
    EXPECT_EQ(std::vector<float>(out.begin() + 100, out.end()), std::vector<float>(412, 0.0f));
    EXPECT_EQ(readOut(ring, 4), std::vector<float>(4, 0.0f)) << "what was read is gone";
}

TEST(SampleRing, LimitsFollowTheMicrophoneRate) {
    // At 16 kHz the backlog may reach 1,920 samples and is cut to 640.
    SampleRing ring;
    ring.reset(16000);
    const auto fits = ramp(1920);
    ring.write(fits.data(), 1920);
    EXPECT_EQ(readOut(ring, 1920), fits);

    // One sample past the limit is enough for the cut, and the 641st sample read is already
    // padding.
    const auto over = ramp(1921);
    ring.write(over.data(), 1921);
    const auto out = readOut(ring, 641);
    EXPECT_EQ(std::vector<float>(out.begin(), out.begin() + 640), std::vector<float>(over.end() - 640, over.end()));
    EXPECT_EQ(out[640], 0.0f);
}

TEST(SampleRing, WrapsAroundTheEndOfItsStorage) {
    // Many small writes and reads carry the positions past the 48,000-sample
    // storage several times without losing or reordering a sample.
    SampleRing ring;
    ring.reset(48000);
    float next = 0.0f;
    float expected = 0.0f;
    // 400 rounds of 480 make 192,000 samples, four times the storage.
    for (int round = 0; round < 400; ++round) {
        const auto chunk = ramp(480, next);
        next += 480.0f;
        ring.write(chunk.data(), 480);
        for (float sample : readOut(ring, 480)) {
            ASSERT_EQ(sample, expected++);
        }
    }
}

TEST(SampleRing, ResetEmptiesTheRing) {
    SampleRing ring;
    const auto samples = ramp(300);
    ring.write(samples.data(), 300);
    ring.reset(44100);
    EXPECT_EQ(readOut(ring, 10), std::vector<float>(10, 0.0f));
}
