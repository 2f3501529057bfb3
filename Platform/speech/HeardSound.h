#pragma once

#include <mutex>
#include <vector>

namespace platform {

// What the recogniser learnt of how one source colours its speech (a
// microphone in its room, or the far side of a call): the mean of the
// sound's cepstra, learnt from the sum of the frames it counted. An ear keeps one
// for its source and hands it to each of its streams, so a stream that
// takes over from the last one hears its first words as the last one heard
// its own, and no stream hears through what another source taught a pooled
// decoder. Shared by the streams of one source; any thread.
class HeardSound {
public:
    struct Learnt {
        std::vector<float> mean;  // empty before anything is learnt
        std::vector<float> sum;
        int frames = 0;
        bool operator==(const Learnt&) const = default;
    };

    Learnt learnt() const;
    void remember(Learnt learnt);

private:
    mutable std::mutex mutex_;
    Learnt learnt_;
};

}  // namespace platform
