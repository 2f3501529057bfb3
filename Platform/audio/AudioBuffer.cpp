/*
 * Builds and converts interleaved audio, with the constructor as the one place that trims samples
 * to whole frames. The other makers here pass through it, so a positive channel count there gives
 * a sample count that divides evenly.
 */
#include "Platform/audio/AudioBuffer.h"

#include <algorithm>
#include <cmath>

namespace platform {

AudioBuffer::AudioBuffer(double sampleRate, int channels, QList<float> interleaved)
    : sampleRate_(sampleRate), channels_(std::max(channels, 0)), samples_(std::move(interleaved)) {
    // A trailing partial frame is not audio of this format.
    if (channels_ > 0 && samples_.size() % channels_ != 0) {
        // Seven samples in 2 channels leave a remainder of 1, so 6 samples or 3 frames stay.
        samples_.resize(samples_.size() - samples_.size() % channels_);
    }
}

AudioBuffer AudioBuffer::silence(double sampleRate, int channels, qsizetype frames) {
    QList<float> zeros(std::max<qsizetype>(frames, 0) * std::max(channels, 0), 0.0f);
    return AudioBuffer(sampleRate, channels, std::move(zeros));
}

double AudioBuffer::duration() const {
    return sampleRate_ > 0 ? double(frameCount()) / sampleRate_ : 0.0;
}

AudioBuffer AudioBuffer::silenced() const {
    return silence(sampleRate_, channels_, frameCount());
}

AudioBuffer AudioBuffer::firstChannel() const {
    if (channels_ <= 1) {
        return *this;
    }
    QList<float> mono(frameCount());
    for (qsizetype frame = 0; frame < mono.size(); ++frame) {
        mono[frame] = samples_[frame * channels_];
    }
    return AudioBuffer(sampleRate_, 1, std::move(mono));
}

QList<std::int16_t> AudioBuffer::toInt16() const {
    QList<std::int16_t> out(samples_.size());
    for (qsizetype i = 0; i < samples_.size(); ++i) {
        // NaN and infinities become silence, since clamping does not remove a NaN and rounding one
        // has no defined result.
        const float value = std::isfinite(samples_[i]) ? std::clamp(samples_[i], -1.0f, 1.0f) : 0.0f;
        // Scaling by 32767 keeps +1.0 within 16 bits; 0.5 gives 16383.5, which rounds to 16384.
        out[i] = std::int16_t(std::lround(value * 32767.0f));
    }
    return out;
}

AudioBuffer AudioBuffer::fromInt16(double sampleRate, int channels, const std::int16_t* samples, qsizetype count) {
    QList<float> out(count);
    for (qsizetype i = 0; i < count; ++i) {
        // Dividing by 32768 maps -32768 to exactly -1.0, and 32767 to just under 1.0.
        out[i] = float(samples[i]) / 32768.0f;
    }
    return AudioBuffer(sampleRate, channels, std::move(out));
}

}  // namespace platform
