#pragma once

#include "Platform/audio/AudioBuffer.h"

#include <QList>

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

// Tells the user's voice from the call's sound coming back into the
// microphone, by level alone. The call side reports its levels as they
// arrive; each microphone buffer is held back briefly and then judged
// against the call's levels from around the same moment. The gate learns how
// strongly the call comes back into the microphone (the coupling) and counts
// a buffer as voice only when it is clearly louder than that echo.
//
// Both entry points run on audio threads; every field is guarded by one lock.
// Times are seconds of the shared clock's uptime.
class EchoGate {
public:
    struct Item {
        platform::AudioBuffer buffer;
        float level = 0;
        bool voice = false;
        bool operator==(const Item&) const = default;
    };

    EchoGate() = default;

    // Records one level of the call's audio.
    void call(float level);
    // Takes one microphone buffer and gives the buffers whose turn to be
    // judged has come, oldest first, each with its verdict.
    QList<Item> mic(const platform::AudioBuffer& buffer, float level);

    // The learnt share of the call's level that comes back into the microphone.
    float coupling() const;
    // Uptime seconds when the call last had a level above the floor.
    std::optional<double> lastSound() const;

    static float median(std::vector<float> values);

private:
    struct CallLevel {
        double at;
        float level;
    };
    struct Pending {
        platform::AudioBuffer b;
        float level;
        double at;
    };

    bool judge(float level, double at);

    mutable std::mutex lock_;
    std::deque<CallLevel> call_;
    std::deque<float> ratios_;
    float coupling_ = 0.15f;
    std::int64_t learnt_ = 0;
    std::deque<Pending> pending_;
    std::optional<double> lastSound_;
};
