#include "Platform/speech/SoundGate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using platform::SoundGate;

namespace {

// A sine of the given level (root mean square, of full scale) over the
// samples from `from` to `to`, zeros elsewhere.
std::vector<std::int16_t> toneIn(size_t count, double level, size_t from, size_t to) {
    std::vector<std::int16_t> samples(count, 0);
    for (size_t at = from; at < to && at < count; ++at) {
        samples[at] = std::int16_t(std::lround(level * std::sqrt(2.0) * 32768.0 * std::sin(double(at) * 0.3)));
    }
    return samples;
}

}  // namespace

TEST(SoundGateTest, TellsSoundFromSilenceTenMillisecondsAtATime) {
    const struct {
        const char* what;
        std::vector<std::int16_t> samples;
        bool sound;
    } cases[] = {
        {"nothing", {}, false},
        {"digital silence", std::vector<std::int16_t>(1600, 0), false},
        {"a level 66 dB below full scale throughout", toneIn(1600, 0.0005, 0, 1600), false},
        {"a voice 20 dB below full scale", toneIn(1600, 0.1, 0, 1600), true},
        {"10 ms 54 dB below full scale amid silence", toneIn(1600, 0.002, 800, 960), true},
        {"one loud sample in a window of silence",
         [] {
             std::vector<std::int16_t> samples(1600, 0);
             samples[1000] = 8000;  // energy of the window: 8000² / 160, a level of 632/32768
             return samples;
         }(),
         true},
        {"the start of a sound in the last, short window", toneIn(1630, 0.01, 1600, 1630), true},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(SoundGate::hasSound(test.samples.data(), test.samples.size()), test.sound) << test.what;
    }
}
