#pragma once

#include <mutex>
#include <vector>

// Carries microphone samples from the capture thread to the virtual device's
// render thread. The backlog is bounded: when it would exceed 120 ms it is cut
// back to the newest 40 ms, so the call hears the user with little delay.
// Every operation holds the lock only while it copies one buffer.
class SampleRing {
public:
    SampleRing();

    // Empties the ring and sizes the backlog limits for the sample rate.
    void reset(double rate);
    void write(const float* samples, int count);
    // Fills count places: what the ring holds first, then silence.
    void read(float* destination, int count);

private:
    struct State {
        std::vector<float> buf = std::vector<float>(48000, 0.0f);
        int r = 0;
        int w = 0;
        int n = 0;
        int keep = 1920;
        int most = 5760;
    };

    std::mutex lock_;
    State state_;
};
