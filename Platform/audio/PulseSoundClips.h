#pragma once

#include "Platform/audio/SoundClips.h"

#include <memory>
#include <mutex>

namespace platform {

class PulseConnection;

// Clips played into the sound server's default output, one stream each,
// opened held (corked) with a short latency so that `play` is heard at
// once, and closed once the clip has played to its end. Each clip is decoded whole when it is opened; the gain and its ramp
// are applied sample by sample as the server pulls the sound.
class PulseSoundClips final : public SoundClips {
public:
    explicit PulseSoundClips(QString streamName);
    Result<std::unique_ptr<SoundClip>> open(const QString& path, double gain) override;

private:
    // The connection every clip shares, made on first use and again after
    // the server went away.
    Result<std::shared_ptr<PulseConnection>> connection();

    QString streamName_;
    std::mutex mutex_;
    std::shared_ptr<PulseConnection> connection_;
};

}  // namespace platform
