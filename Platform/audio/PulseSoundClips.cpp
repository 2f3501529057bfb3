#include "Platform/audio/PulseSoundClips.h"

#include "Platform/audio/PulseConnection.h"
#include "Platform/audio/PulsePlaybackStream.h"
#include "Platform/audio/SoundFile.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

namespace platform {
namespace {

// How far ahead of the speaker the server asks for sound: short, so that
// `play` and a fade are heard at once.
constexpr std::chrono::milliseconds clipLatency{30};

// What the render function reads and moves. Changed from the owner's thread
// only while the stream holds the render function off.
struct Playhead {
    std::vector<float> samples;
    int channels = 1;
    double rate = 0;
    size_t frame = 0;
    double gain = 0;
    double target = 0;
    double step = 0;  // gain per frame while it moves
    // Whether `play` was called; before it, the server buffers the clip's
    // start at the gain it was opened at (`bufferedGain`).
    bool started = false;
    double bufferedGain = 0;
    std::atomic<bool> ended{false};
    // The stream it plays into, once opened: a clip played to its end
    // closes it, so the server keeps no stream for the silence after.
    PulsePlaybackStream* stream = nullptr;

    void render(float* out, size_t frames) {
        const size_t total = samples.size() / size_t(channels);
        for (size_t f = 0; f < frames; ++f) {
            if (gain != target) {
                gain = gain < target ? std::min(target, gain + step) : std::max(target, gain - step);
            }
            for (int c = 0; c < channels; ++c) {
                out[f * size_t(channels) + size_t(c)] =
                    frame < total ? samples[frame * size_t(channels) + size_t(c)] * float(gain) : 0.0f;
            }
            if (frame < total) {
                ++frame;
            }
        }
        if (frame >= total) {
            ended = true;
            if (started && stream) {
                stream->endWhenPlayed();
            }
        }
    }
};

class PulseClip final : public SoundClip {
public:
    PulseClip(std::unique_ptr<Playhead> playhead, std::unique_ptr<PulsePlaybackStream> stream)
        : playhead_(std::move(playhead)), stream_(std::move(stream)) {
        stream_->whileHeld([this] { playhead_->stream = stream_.get(); });
    }
    ~PulseClip() override { PulseClip::stop(); }

    void play() override {
        if (!stream_) {
            return;
        }
        bool restart = false;
        stream_->whileHeld([&] {
            if (!playhead_->started) {
                playhead_->started = true;
                // What the server buffered while held was rendered at the
                // gain of that moment; a clip asked to start at another
                // gain starts again from its first frame at the new one.
                restart = playhead_->frame > 0 && playhead_->bufferedGain != playhead_->target;
                if (restart) {
                    playhead_->frame = 0;
                    playhead_->gain = playhead_->target;
                    playhead_->ended = false;
                }
            }
        });
        if (restart) {
            stream_->flush();
        }
        stream_->setCorked(false);
        paused_ = false;
        played_ = true;
    }
    void pause() override {
        if (stream_ && played_) {
            stream_->setCorked(true);
            paused_ = true;
        }
    }
    bool playing() const override { return stream_ && played_ && !paused_ && !playhead_->ended; }
    void setGain(double gain, std::chrono::milliseconds ramp) override {
        const double wanted = std::clamp(gain, 0.0, 1.0);
        const double frames = std::chrono::duration<double>(ramp).count() * playhead_->rate;
        stream_->whileHeld([&] {
            playhead_->target = wanted;
            if (frames < 1 || !playhead_->started) {
                playhead_->gain = wanted;
                playhead_->step = 0;
            } else {
                // A full swing (0 to 1) takes the ramp's length.
                playhead_->step = 1.0 / frames;
            }
        });
    }
    void stop() override {
        if (stream_) {
            stream_->stop();
            stream_.reset();
        }
    }

private:
    std::unique_ptr<Playhead> playhead_;
    std::unique_ptr<PulsePlaybackStream> stream_;
    bool played_ = false;
    bool paused_ = false;
};

}  // namespace

PulseSoundClips::PulseSoundClips(QString streamName) : streamName_(std::move(streamName)) {}

Result<std::shared_ptr<PulseConnection>> PulseSoundClips::connection() {
    const std::lock_guard<std::mutex> hold(mutex_);
    if (!connection_ || !connection_->isConnected()) {
        auto opened = PulseConnection::open(streamName_);
        if (!opened) {
            return opened.error();
        }
        connection_ = std::move(opened).value();
    }
    return connection_;
}

Result<std::unique_ptr<SoundClip>> PulseSoundClips::open(const QString& path, double gain) {
    SoundFile file(path);
    if (!file.isOpen() || file.channels() <= 0 || file.sampleRate() <= 0) {
        return fail(QStringLiteral("The sound file %1 could not be read.").arg(path));
    }
    auto playhead = std::make_unique<Playhead>();
    playhead->channels = file.channels();
    playhead->rate = file.sampleRate();
    playhead->gain = playhead->target = playhead->bufferedGain = std::clamp(gain, 0.0, 1.0);
    playhead->samples.reserve(size_t(file.frames()) * size_t(file.channels()));
    while (!file.atEnd()) {
        const std::optional<AudioBuffer> piece = file.read(16384);
        if (!piece || piece->frameCount() == 0) {
            return fail(QStringLiteral("The sound file %1 could not be read to its end.").arg(path));
        }
        playhead->samples.insert(playhead->samples.end(), piece->samples().begin(), piece->samples().end());
    }
    auto shared = connection();
    if (!shared) {
        return shared.error();
    }
    PulsePlaybackStream::Format format;
    format.sampleRate = int(std::lround(file.sampleRate()));
    format.channels = file.channels();
    format.latency = clipLatency;
    format.corked = true;
    Playhead* head = playhead.get();
    auto stream = PulsePlaybackStream::open(std::move(shared).value(), QString(), streamName_, format,
                                            [head](float* samples, size_t frames) { head->render(samples, frames); });
    if (!stream) {
        return stream.error();
    }
    return std::unique_ptr<SoundClip>(std::make_unique<PulseClip>(std::move(playhead), std::move(stream).value()));
}

}  // namespace platform
