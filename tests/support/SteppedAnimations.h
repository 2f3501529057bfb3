#pragma once

#include <QAnimationDriver>
#include <QVariantAnimation>

#include <chrono>

namespace testsupport {

// While alive, every animation of the program (property animations,
// behaviours, view transitions) runs on a clock that moves only when the
// test steps it, so a test can look at a transition halfway through.
class SteppedAnimations : public QAnimationDriver {
public:
    SteppedAnimations();
    ~SteppedAnimations() override;
    SteppedAnimations(const SteppedAnimations&) = delete;
    SteppedAnimations& operator=(const SteppedAnimations&) = delete;

    // Lets the animations that were asked to start begin, then moves the
    // clock on and lets every running animation catch up.
    void step(std::chrono::milliseconds by);

    qint64 elapsed() const override;

protected:
    void start() override;

private:
    qint64 now_ = 0;
    // One animation runs throughout, so the clock never falls back to the
    // wall clock between the animations a test looks at.
    QVariantAnimation running_;
};

}  // namespace testsupport
