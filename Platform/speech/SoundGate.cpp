/*
 * Measures energy window by window and stops at the first loud one; an empty piece has no sound.
 */
#include "Platform/speech/SoundGate.h"

#include <algorithm>

namespace platform {

bool SoundGate::hasSound(const std::int16_t* samples, size_t count) {
    constexpr double fullScale = 32768.0;
    constexpr double floorEnergy = floorLevel * fullScale * floorLevel * fullScale;
    for (size_t from = 0; from < count; from += windowSamples) {
        const size_t to = std::min(count, from + windowSamples);
        double energy = 0;
        for (size_t at = from; at < to; ++at) {
            energy += double(samples[at]) * double(samples[at]);
        }
        // Squared levels are compared, which saves the root; a shorter last window is judged by
        // its own length.
        if (energy > floorEnergy * double(to - from)) {
            return true;
        }
    }
    return false;
}

}  // namespace platform
