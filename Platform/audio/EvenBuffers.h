#pragma once

#include "Platform/audio/AudioBuffer.h"

#include <functional>

namespace platform {

// A sink of mono audio that hands it on in buffers of exactly `frames`
// frames, as a sound server delivers whatever it has: what is left over
// waits for the next delivery. Called on one thread at a time.
std::function<void(const AudioBuffer&)> evenBuffers(double sampleRate, qsizetype frames,
                                                    std::function<void(const AudioBuffer&)> sink);

}  // namespace platform
