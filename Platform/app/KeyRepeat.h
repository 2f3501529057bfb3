#pragma once

#include <optional>

namespace platform {

// Tells a held key's repeats from new presses. An X server repeats a held
// key as a release and a press with one timestamp; Qt marks the press as a
// repeat only when it finds both waiting together, so on a busy computer a
// repeat can arrive looking like a new press. A press of the key just
// released, at the time of that release, is a repeat too.
class KeyRepeat {
public:
    void released(int key, unsigned long time) { lastRelease_ = Release{key, time}; }
    bool isRepeat(int key, unsigned long time, bool markedRepeat) const {
        return markedRepeat || (lastRelease_ && lastRelease_->key == key && lastRelease_->time == time);
    }

private:
    struct Release {
        int key = 0;
        unsigned long time = 0;
    };
    std::optional<Release> lastRelease_;
};

}  // namespace platform
