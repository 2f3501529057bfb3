/*
 * Forwards each call unchanged to a platform speech stream that it owns, adding no state or
 * locking of its own.
 */
#pragma once

#include "Cuewell/hearing/Recognition.h"
#include "Platform/speech/SpeechStream.h"

// A recognition on the on-device recogniser.
class OnDeviceRecognition final : public Recognition {
public:
    OnDeviceRecognition(const platform::SpeechModel& model, const Request& request, Handlers handlers);

    void append(const platform::AudioBuffer& buffer) override { stream_->append(buffer); }
    void finalize(std::optional<double> through) override { stream_->finalize(through); }
    void endAudio() override { stream_->endAudio(); }
    void cancel() override { stream_->cancel(); }
    platform::AudioBuffer takeUndecoded() override { return stream_->takeUndecoded(); }
    std::chrono::duration<double> backlog() const override { return stream_->backlog(); }

private:
    // Held by this object alone and set in the constructor; the forwarding methods use it without
    // a null check, so it has to stay set.
    std::unique_ptr<platform::SpeechStream> stream_;
};
