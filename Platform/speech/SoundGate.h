#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// Whether a piece of 16 kHz audio holds any sound at all: a cheap test of
// its energy, 10 ms at a time, made before the far dearer decoder sees it.
// A window is sound when its level (root mean square) is above
// `floorLevel`, 60 dB below full scale. What falls below is digital silence
// (a call's output with nobody talking, the zeros the echo gate puts in
// place of the call's echo) or a muted microphone; anything louder, a
// room's noise included, goes on to the decoder, whose voice-activity
// detector tells speech from noise.
class SoundGate {
public:
    static constexpr double floorLevel = 0.001;  // of full scale
    static constexpr size_t windowSamples = 160;

    static bool hasSound(const std::int16_t* samples, size_t count);
};

}  // namespace platform
