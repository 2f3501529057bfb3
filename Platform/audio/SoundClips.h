#pragma once

#include "Platform/result/Result.h"

#include <QString>

#include <chrono>
#include <memory>

namespace platform {

// One sound file made ready to play: decoded, and held at its start until
// `play`. Its loudness is a gain that moves in a straight line to where it
// is asked to go. Made and used on one thread at a time.
class SoundClip {
public:
    virtual ~SoundClip() = default;

    // Plays from where it was held (the start, or where `pause` held it).
    virtual void play() = 0;
    // Holds it where it is.
    virtual void pause() = 0;
    // Playing: `play` was called, no `pause` since, and the end is not yet
    // reached.
    virtual bool playing() const = 0;
    // Moves the gain (0 silent, 1 as recorded) to `gain` over `ramp`; at
    // once when `ramp` is zero.
    virtual void setGain(double gain, std::chrono::milliseconds ramp) = 0;
    // Ends it: nothing more is heard and it cannot play again.
    virtual void stop() = 0;
};

// Opens sound files as clips. `open` may be called from any thread.
class SoundClips {
public:
    virtual ~SoundClips() = default;
    // The file at `path`, held at its start at the given gain.
    virtual Result<std::unique_ptr<SoundClip>> open(const QString& path, double gain) = 0;
};

}  // namespace platform
