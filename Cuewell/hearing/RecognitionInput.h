#pragma once

#include "Platform/audio/Resampler.h"

#include <memory>
#include <mutex>

class Recognition;

// Brings audio to the recognisers' format (16 kHz mono): a buffer already in
// it passes through untouched; others go through a converter that is kept,
// with its filter state, while the input format stays the same. Not
// thread-safe: its owner guards it.
class RecognitionInput {
public:
    // Empty when the buffer cannot be converted (no rate, no channels).
    platform::AudioBuffer convert(const platform::AudioBuffer& buffer);
    // Gives a buffer to the owner's current recognition, if there is one.
    // The owner's lock, held on entry, guards the recognition and this
    // input; it is released before the audio is handed over, so a slow
    // recogniser never holds up the owner.
    void feed(std::unique_lock<std::mutex>& owner, const std::shared_ptr<Recognition>& current,
              const platform::AudioBuffer& buffer);
    // Forgets the converter (a new recognition starts clean).
    void reset() { converter_.reset(); }

private:
    std::unique_ptr<platform::Resampler> converter_;
};
