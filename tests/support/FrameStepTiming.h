#pragma once

namespace testsupport {

// While alive, every animation of the GUI thread moves on by the same step
// at each tick of the animation clock, however long the frame before took:
// with Qt Quick's render loop ticking once a frame, an animation is drawn in
// as many frames as its length holds steps, on a fast machine and on a
// loaded one alike. The animations still run as the window draws them.
// Holders may overlap; the real time comes back when the last one goes.
class FrameStepTiming {
public:
    FrameStepTiming();
    ~FrameStepTiming();
    FrameStepTiming(const FrameStepTiming&) = delete;
    FrameStepTiming& operator=(const FrameStepTiming&) = delete;
};

}  // namespace testsupport
