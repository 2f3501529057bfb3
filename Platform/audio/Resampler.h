#pragma once

#include "Platform/audio/AudioBuffer.h"
#include "Platform/result/Result.h"

#include <memory>

struct soxr;

namespace platform {

// Converts a stream of audio from one format to another: the channels are
// mixed down (or the first repeated) to the target count, then the rate is
// converted with libsoxr. The filter's state is kept from one buffer to the
// next, so a stream cut into buffers converts as one piece. One input
// format per converter; make a new one when the input changes.
class Resampler {
public:
    static Result<std::unique_ptr<Resampler>> make(double inputRate, int inputChannels, double outputRate,
                                                   int outputChannels);
    ~Resampler();
    Resampler(const Resampler&) = delete;
    Resampler& operator=(const Resampler&) = delete;

    double inputRate() const { return inputRate_; }
    int inputChannels() const { return inputChannels_; }
    double outputRate() const { return outputRate_; }
    int outputChannels() const { return outputChannels_; }
    // Whether a buffer has the input format of this converter.
    bool accepts(const AudioBuffer& buffer) const {
        return buffer.sampleRate() == inputRate_ && buffer.channels() == inputChannels_;
    }

    // The converted audio available after this buffer (the filter holds back
    // a few milliseconds until more arrives or `flush` is called). A buffer
    // of another format gives an empty result.
    AudioBuffer convert(const AudioBuffer& buffer);
    // The audio the filter still holds, at the end of a stream.
    AudioBuffer flush();

private:
    Resampler() = default;
    QList<float> mixed(const AudioBuffer& buffer) const;
    AudioBuffer run(const float* input, size_t frames);

    double inputRate_ = 0;
    int inputChannels_ = 0;
    double outputRate_ = 0;
    int outputChannels_ = 0;
    ::soxr* soxr_ = nullptr;
};

}  // namespace platform
