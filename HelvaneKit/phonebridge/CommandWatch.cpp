/*
 * Guards each flag and status with one mutex, so threads can report and read them in any order.
 */
#include "HelvaneKit/phonebridge/CommandWatch.h"

void CommandWatch::markExited() {
    const std::lock_guard<std::mutex> hold(lock_);
    exited_ = true;
}

// Test and mark share one lock, so an exit cannot slip in between them.
bool CommandWatch::timeOutUnlessExited() {
    const std::lock_guard<std::mutex> hold(lock_);
    if (exited_) {
        return false;
    }
    timedOut_ = true;
    return true;
}

bool CommandWatch::timedOut() const {
    const std::lock_guard<std::mutex> hold(lock_);
    return timedOut_;
}

void CommandWatch::setExitStatus(qint32 status) {
    const std::lock_guard<std::mutex> hold(lock_);
    exit_ = status;
}

std::optional<qint32> CommandWatch::exitStatus() const {
    const std::lock_guard<std::mutex> hold(lock_);
    return exit_;
}
