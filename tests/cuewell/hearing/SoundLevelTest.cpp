/*
 * Checks soundLevel against buffers worked out by hand, among them an empty one and one without a
 * format, where the level must be 0 although there is nothing to average.
 */
#include "Cuewell/hearing/SoundLevel.h"

#include <gtest/gtest.h>

using platform::AudioBuffer;

TEST(SoundLevelTest, RootMeanSquareOfTheFirstChannel) {
    struct Case {
        const char* what;
        AudioBuffer buffer;
        float level;
    };
    // Stereo samples are interleaved, so the last buffer holds 0.6 and -0.6 in its first channel.
    // Counting both channels would give about 0.82.
    const Case cases[] = {
        {"no frames", AudioBuffer(16000, 1, {}), 0.0f},
        {"no format", AudioBuffer(), 0.0f},
        {"silence", AudioBuffer::silence(16000, 1, 160), 0.0f},
        {"constant", AudioBuffer(16000, 1, {0.5f, -0.5f, 0.5f, -0.5f}), 0.5f},
        {"mixed", AudioBuffer(16000, 1, {0.3f, 0.4f}), std::sqrt((0.09f + 0.16f) / 2)},
        // The second channel does not count.
        {"stereo", AudioBuffer(48000, 2, {0.6f, 1.0f, -0.6f, 1.0f}), 0.6f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(soundLevel(c.buffer), c.level, 1e-6) << c.what;
    }
}
