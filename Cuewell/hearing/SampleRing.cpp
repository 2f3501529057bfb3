/*
 * Moves samples through a circular buffer in which `write` fills at w, `read` drains from r, both
 * wrap at the end, and n counts the samples between them.
 */
#include "Cuewell/hearing/SampleRing.h"

#include <algorithm>

SampleRing::SampleRing() = default;

void SampleRing::reset(double rate) {
    std::lock_guard guard(lock_);
    state_.r = state_.w = state_.n = 0;
    state_.keep = static_cast<int>(rate * 0.04);
    state_.most = static_cast<int>(rate * 0.12);
}

void SampleRing::write(const float* samples, int count) {
    if (count <= 0) {
        return;
    }
    std::lock_guard guard(lock_);
    State& s = state_;
    const int size = static_cast<int>(s.buf.size());
    for (int i = 0; i < count; ++i) {
        s.buf[static_cast<size_t>(s.w)] = samples[i];
        s.w = (s.w + 1) % size;
    }
    s.n += count;
    // At 48 kHz, 5700 samples held and 480 written make 6180, above the limit of 5760: r moves on
    // by 4260 and n becomes 1920.
    if (s.n > s.most) {
        // Keep only the newest samples; the oldest would only delay the call.
        s.r = static_cast<int>((static_cast<long long>(s.r) + s.n - s.keep) % size);
        s.n = s.keep;
    }
}

void SampleRing::read(float* destination, int count) {
    if (count <= 0) {
        return;
    }
    std::lock_guard guard(lock_);
    State& s = state_;
    const int size = static_cast<int>(s.buf.size());
    const int m = std::min(s.n, count);
    for (int i = 0; i < m; ++i) {
        destination[i] = s.buf[static_cast<size_t>(s.r)];
        s.r = (s.r + 1) % size;
    }
    s.n -= m;
    std::fill(destination + m, destination + count, 0.0f);
}
