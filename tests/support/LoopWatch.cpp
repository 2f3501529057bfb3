#include "support/LoopWatch.h"

#include <algorithm>

namespace testsupport {

namespace {
// Often enough to see a short stall, rarely enough to leave the machine to
// the work under test.
constexpr std::chrono::milliseconds tickEvery{2};
}  // namespace

LoopWatch::LoopWatch() {
    sinceTurn_.start();
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(tickEvery);
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    timer_.start();
}

void LoopWatch::tick() {
    longest_ = std::max(longest_, sinceTurn_.restart());
    ++turns_;
}

std::chrono::milliseconds LoopWatch::longestPause() const {
    return std::chrono::milliseconds(std::max(longest_, sinceTurn_.elapsed()));
}

bool LoopWatch::keptTurning() const {
    return turns_ > 0 && longestPause() < longestPauseAllowed;
}

}  // namespace testsupport
