#include "Cuewell/hearing/EchoGate.h"

#include "Platform/clock/Clock.h"

#include <algorithm>
#include <chrono>

namespace {

// A level above this counts as sound.
constexpr float floorLevel = 0.004f;
constexpr double callWindow = 1.5;
constexpr std::size_t mostRatios = 400;
// Only moments when the call itself is this loud, against its peak around
// them, teach the gate: in the quiet between syllables the peak still holds
// the syllable before while the echo has died away, which would pull the
// learnt coupling low.
constexpr float loudShare = 0.5f;
// The call's own level at a buffer's moment: what it played this shortly
// before (the echo's way back) up to just after.
constexpr double soundingBefore = 0.2;
constexpr double soundingAfter = 0.05;
// The gate never counts on less coupling than this.
constexpr float leastCoupling = 0.04f;

double uptimeSeconds() {
    return std::chrono::duration<double>(platform::Clock::shared().uptime()).count();
}

}  // namespace

void EchoGate::call(float level) {
    const double now = uptimeSeconds();
    std::lock_guard guard(lock_);
    if (level > floorLevel) {
        lastSound_ = now;
    }
    call_.push_back({now, level});
    while (now - call_.front().at > callWindow) {
        call_.pop_front();
    }
}

QList<EchoGate::Item> EchoGate::mic(const platform::AudioBuffer& buffer, float level) {
    const double now = uptimeSeconds();
    // The gate keeps its own copy: the caller's buffer may be reused.
    platform::AudioBuffer copy = buffer;
    QList<Item> released;
    std::lock_guard guard(lock_);
    pending_.push_back({std::move(copy), level, now});
    const double hold = (learnt_ >= 20 && coupling_ < 0.03f) ? 0.0 : 0.15;
    while (!pending_.empty() && now - pending_.front().at >= hold) {
        Pending oldest = std::move(pending_.front());
        pending_.pop_front();
        const bool voice = judge(oldest.level, oldest.at);
        released.append({std::move(oldest.b), oldest.level, voice});
    }
    return released;
}

bool EchoGate::judge(float m, double t) {
    bool anyCall = false;
    float peak = 0;
    float sounding = 0;
    for (const CallLevel& entry : call_) {
        if (entry.at >= t - soundingBefore && entry.at <= t + soundingAfter) {
            sounding = std::max(sounding, entry.level);
        }
        if (entry.at >= t - 0.5 && entry.at <= t + 0.15) {
            peak = anyCall ? std::max(peak, entry.level) : entry.level;
            anyCall = true;
        }
    }
    if (!anyCall || peak <= floorLevel) {
        return true;
    }

    const float ratio = m / peak;
    // Once the coupling is known, a level far above the echo is the user
    // speaking over the call; it must not teach the gate.
    const bool speakingOver = learnt_ >= 20 && ratio >= 4 * coupling_;
    const bool loudCall = sounding >= loudShare * peak;
    if (!speakingOver && loudCall) {
        ratios_.push_back(ratio);
        ++learnt_;
        while (ratios_.size() > mostRatios) {
            ratios_.pop_front();
        }
        if (learnt_ % 10 == 0) {
            const float middle = median({ratios_.begin(), ratios_.end()});
            coupling_ = learnt_ >= 50 ? middle : std::max(coupling_, middle);
        }
    }
    const float threshold = std::max(floorLevel, peak * std::max(coupling_, leastCoupling) * 3);
    return m > threshold;
}

float EchoGate::median(std::vector<float> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

float EchoGate::coupling() const {
    std::lock_guard guard(lock_);
    return coupling_;
}

std::optional<double> EchoGate::lastSound() const {
    std::lock_guard guard(lock_);
    return lastSound_;
}
