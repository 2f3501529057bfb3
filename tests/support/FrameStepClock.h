#pragma once

#include "Platform/clock/ManualClock.h"
#include "support/FrameStepTiming.h"

#include <memory>

namespace testsupport {

// While alive, the product's shared clock moves with Qt's animation clock:
// at each tick it moves on by the step every animation of the GUI thread
// moves (FrameStepTiming). A view's timed steps on the product's clock (a
// text written out word by word, parts coming in one after another) and its
// animations are then drawn in as many frames as their lengths hold steps,
// on a fast machine and on a loaded one alike. The clock's wall time starts
// at the real time; the ticks keep coming while it lives, so work waiting
// on the clock runs even when no animation plays. The clock that was shared
// before comes back when it goes.
class FrameStepClock {
public:
    FrameStepClock();
    ~FrameStepClock();
    FrameStepClock(const FrameStepClock&) = delete;
    FrameStepClock& operator=(const FrameStepClock&) = delete;

private:
    class Ticks;

    platform::ManualClock clock_;
    platform::Clock& before_;
    FrameStepTiming timing_;
    std::unique_ptr<Ticks> ticks_;
};

}  // namespace testsupport
