#pragma once

#include <QList>

#include <cstdint>
#include <deque>
#include <mutex>

// The synthetic speech waiting to be played: buffers are scheduled one after
// another on the main thread and the output's render thread takes samples
// from the front. `played` counts the speech samples rendered so far, which
// is how far the speech has got; silence between speeches is not counted.
class SpeechQueue {
public:
    void schedule(const QList<float>& samples);
    // Fills count places: queued speech first, then silence.
    void read(float* destination, int count);
    // Drops everything scheduled and not yet played.
    void clear();
    std::int64_t played() const;

private:
    mutable std::mutex lock_;
    std::deque<QList<float>> buffers_;
    qsizetype offset_ = 0;  // into the front buffer
    std::int64_t played_ = 0;
};
