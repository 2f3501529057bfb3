#include "support/SteppedAnimations.h"

#include <QCoreApplication>

namespace testsupport {

SteppedAnimations::SteppedAnimations() {
    install();
    running_.setStartValue(0.0);
    running_.setEndValue(1.0);
    running_.setDuration(1000);
    running_.setLoopCount(-1);
    running_.start();
    // Animations start through queued calls.
    QCoreApplication::sendPostedEvents();
}

SteppedAnimations::~SteppedAnimations() {
    running_.stop();
    uninstall();
}

void SteppedAnimations::step(std::chrono::milliseconds by) {
    // A Quick animation asked to start reaches the clock through two queued
    // calls (its own timer's, then the program's), and one pass over the
    // posted events handles only those posted before it began.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    now_ += by.count();
    advance();
}

qint64 SteppedAnimations::elapsed() const {
    return now_;
}

void SteppedAnimations::start() {
    // The animation timer counts from the moment the clock starts.
    now_ = 0;
    QAnimationDriver::start();
}

}  // namespace testsupport
