#include "Cuewell/harness/StallWatch.h"

#include <QThread>

StallWatch::StallWatch(std::chrono::milliseconds interval, std::function<void(const Gap&)> gap, QObject* parent)
    : QObject(parent), gap_(std::move(gap)) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(interval);
    connect(&timer_, &QTimer::timeout, this, &StallWatch::tick);
}

void StallWatch::start() {
    previous_ = std::chrono::steady_clock::now();
    longest_ = {};
    timer_.start();
}

void StallWatch::stop() {
    timer_.stop();
}

void StallWatch::tick() {
    Q_ASSERT(QThread::currentThread() == thread());
    const Moment now = std::chrono::steady_clock::now();
    const Gap gap{previous_, now - previous_};
    previous_ = now;
    longest_ = std::max(longest_, gap.length);
    if (gap_) {
        gap_(gap);
    }
}
