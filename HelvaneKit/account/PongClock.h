#pragma once

#include <QMutex>
#include <QMutexLocker>

#include <chrono>

// The last sign of life of the server on one relay channel: the time of
// the last pong or message, on a monotonic clock. The keep-alive check,
// the pong callbacks and the receiving side share it, each under its lock.
class PongClock {
public:
    explicit PongClock(std::chrono::nanoseconds at) : at_(at) {}

    void touch(std::chrono::nanoseconds now) {
        QMutexLocker locked(&lock_);
        at_ = now;
    }
    std::chrono::nanoseconds at() const {
        QMutexLocker locked(&lock_);
        return at_;
    }
    // How long the server has said nothing at `now`.
    std::chrono::nanoseconds silence(std::chrono::nanoseconds now) const {
        QMutexLocker locked(&lock_);
        return now - at_;
    }

private:
    mutable QMutex lock_;
    std::chrono::nanoseconds at_;
};
