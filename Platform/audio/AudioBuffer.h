#pragma once

#include <QList>

#include <cstdint>

namespace platform {

// A piece of audio: its sample rate, its channel count and its frames as
// interleaved 32-bit float samples (full scale is -1 to 1). The samples are
// shared between copies until one is written, so a buffer is cheap to hand
// from an audio thread to another.
class AudioBuffer {
public:
    AudioBuffer() = default;
    AudioBuffer(double sampleRate, int channels, QList<float> interleaved);
    // A buffer of `frames` frames of silence.
    static AudioBuffer silence(double sampleRate, int channels, qsizetype frames);

    double sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    qsizetype frameCount() const { return channels_ > 0 ? samples_.size() / channels_ : 0; }
    bool isEmpty() const { return frameCount() == 0; }
    // Seconds of sound the buffer holds (0 for a rate of 0).
    double duration() const;

    const QList<float>& samples() const { return samples_; }
    QList<float>& samples() { return samples_; }
    float sample(qsizetype frame, int channel) const { return samples_[frame * channels_ + channel]; }

    // Whether two buffers carry audio of one format (rate and channels).
    bool sameFormat(const AudioBuffer& other) const {
        return sampleRate_ == other.sampleRate_ && channels_ == other.channels_;
    }
    // The same format and length with every sample zero.
    AudioBuffer silenced() const;
    // Channel 0 alone.
    AudioBuffer firstChannel() const;
    // Samples as signed 16-bit integers, clipped to full scale.
    QList<std::int16_t> toInt16() const;
    static AudioBuffer fromInt16(double sampleRate, int channels, const std::int16_t* samples, qsizetype count);

    bool operator==(const AudioBuffer&) const = default;

private:
    double sampleRate_ = 0;
    int channels_ = 0;
    QList<float> samples_;
};

}  // namespace platform
