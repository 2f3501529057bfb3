/*
 * Turns interleaved float audio of one format into another in two steps: the channels are matched
 * first, then soxr converts the rate. A soxr handle exists only when the two rates differ; without
 * one, convert hands back the channel-matched samples and flush has nothing to give. With one,
 * both go through run, and the filter state in the handle carries over between calls, so buffers
 * must arrive in stream order with flush last.
 */
#include "Platform/audio/Resampler.h"

#include <soxr.h>

#include <cmath>

namespace platform {

Result<std::unique_ptr<Resampler>> Resampler::make(double inputRate, int inputChannels, double outputRate,
                                                   int outputChannels) {
    // The negated comparisons also refuse NaN, which compares false with everything; isfinite then
    // catches infinity.
    if (!(inputRate > 0) || !(outputRate > 0) || !std::isfinite(inputRate) || !std::isfinite(outputRate) ||
        inputChannels <= 0 || outputChannels <= 0) {
        return fail(QStringLiteral("Audio of %1 Hz with %2 channels cannot be converted to %3 Hz with %4 channels.")
                        .arg(inputRate)
                        .arg(inputChannels)
                        .arg(outputRate)
                        .arg(outputChannels));
    }
    std::unique_ptr<Resampler> resampler(new Resampler);
    resampler->inputRate_ = inputRate;
    resampler->inputChannels_ = inputChannels;
    resampler->outputRate_ = outputRate;
    resampler->outputChannels_ = outputChannels;
    if (inputRate != outputRate) {
        const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
        const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_MQ, 0);
        soxr_error_t error = nullptr;
        // The handle is made for the output channel count because mixed has already changed the
        // channels when samples reach it.
        resampler->soxr_ = soxr_create(inputRate, outputRate, unsigned(outputChannels), &error, &io, &quality, nullptr);
        if (error || !resampler->soxr_) {
            return fail(QStringLiteral("The audio converter could not be made: %1")
                            .arg(QString::fromUtf8(error ? error : "unknown error")));
        }
    }
    return resampler;
}

Resampler::~Resampler() {
    if (soxr_) {
        soxr_delete(soxr_);
    }
}

QList<float> Resampler::mixed(const AudioBuffer& buffer) const {
    if (inputChannels_ == outputChannels_) {
        return buffer.samples();
    }
    const qsizetype frames = buffer.frameCount();
    QList<float> out(frames * outputChannels_);
    for (qsizetype frame = 0; frame < frames; ++frame) {
        if (outputChannels_ == 1) {
            float sum = 0;
            for (int channel = 0; channel < inputChannels_; ++channel) {
                sum += buffer.sample(frame, channel);
            }
            out[frame] = sum / float(inputChannels_);
        } else {
            // Surplus input channels are dropped and missing ones repeat the last input channel: 2
            // to 4 channels takes 0, 1, 1, 1, and 6 to 2 keeps 0 and 1.
            for (int channel = 0; channel < outputChannels_; ++channel) {
                out[frame * outputChannels_ + channel] = buffer.sample(frame, std::min(channel, inputChannels_ - 1));
            }
        }
    }
    return out;
}

AudioBuffer Resampler::convert(const AudioBuffer& buffer) {
    if (!accepts(buffer) || buffer.isEmpty()) {
        return AudioBuffer(outputRate_, outputChannels_, {});
    }
    const QList<float> input = mixed(buffer);
    if (!soxr_) {
        return AudioBuffer(outputRate_, outputChannels_, input);
    }
    return run(input.constData(), size_t(buffer.frameCount()));
}

AudioBuffer Resampler::flush() {
    if (!soxr_) {
        return AudioBuffer(outputRate_, outputChannels_, {});
    }
    // A null input tells soxr that the stream has ended, so it gives out what the filter still
    // holds.
    return run(nullptr, 0);
}

AudioBuffer Resampler::run(const float* input, size_t frames) {
    // Room for the converted frames plus what the filter held back.
    const size_t capacity = size_t(std::ceil(double(frames) * outputRate_ / inputRate_)) + 1024;
    QList<float> out;
    size_t produced = 0;
    size_t consumed = 0;
    for (;;) {
        // Each pass makes room for capacity more frames after those already produced; 960 frames
        // from 48000 to 16000 Hz give 320 + 1024 = 1344. Resizing may move the storage, so the
        // write position is taken from out.data() again on each pass.
        out.resize(qsizetype((produced + capacity) * size_t(outputChannels_)));
        size_t taken = 0;
        size_t made = 0;
        const float* from = input ? input + consumed * size_t(outputChannels_) : nullptr;
        soxr_process(soxr_, from, input ? frames - consumed : 0, &taken,
                     out.data() + produced * size_t(outputChannels_), capacity, &made);
        consumed += taken;
        produced += made;
        // Go on while the output filled up (there may be more to take).
        if (made < capacity) {
            break;
        }
    }
    out.resize(qsizetype(produced * size_t(outputChannels_)));
    return AudioBuffer(outputRate_, outputChannels_, std::move(out));
}

}  // namespace platform
