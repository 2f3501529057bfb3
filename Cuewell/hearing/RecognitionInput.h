#pragma once

#include "Platform/audio/Resampler.h"

#include <memory>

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
    // Called under the owner's lock, which guards the recognition and this
    // input, and held while the audio is handed over: a recognition that is
    // replaced gives back the audio it has not decoded yet, and audio that
    // reached it only after that would be lost. Handing over only queues
    // the audio for the recogniser's own thread.
    void feed(const std::shared_ptr<Recognition>& current, const platform::AudioBuffer& buffer);
    // Forgets the converter (a new recognition starts clean).
    void reset() { converter_.reset(); }

private:
    std::unique_ptr<platform::Resampler> converter_;
};
