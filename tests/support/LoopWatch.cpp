#include "support/LoopWatch.h"

#include <QFile>

#include <algorithm>

namespace testsupport {

namespace {
// Often enough to see a short stall, rarely enough to leave the machine to
// the work under test.
constexpr std::chrono::milliseconds tickEvery{2};

// How long the calling thread has been ready to run but waiting for a
// processor, as the scheduler counts it (the second figure of schedstat);
// zero where the kernel does not keep the count.
std::chrono::nanoseconds waitedForProcessor() {
    QFile stat(QStringLiteral("/proc/thread-self/schedstat"));
    if (!stat.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QList<QByteArray> figures = stat.readAll().simplified().split(' ');
    return std::chrono::nanoseconds(figures.size() >= 2 ? figures[1].toLongLong() : 0);
}

}  // namespace

LoopWatch::LoopWatch() : waitedAtTurn_(waitedForProcessor()) {
    sinceTurn_.start();
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(tickEvery);
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    timer_.start();
}

qint64 LoopWatch::pauseSinceTurn() const {
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(waitedForProcessor() - waitedAtTurn_);
    return std::max<qint64>(0, sinceTurn_.elapsed() - waited.count());
}

void LoopWatch::tick() {
    longest_ = std::max(longest_, pauseSinceTurn());
    sinceTurn_.restart();
    waitedAtTurn_ = waitedForProcessor();
    ++turns_;
}

std::chrono::milliseconds LoopWatch::longestPause() const {
    return std::chrono::milliseconds(std::max(longest_, pauseSinceTurn()));
}

bool LoopWatch::keptTurning() const {
    return turns_ > 0 && longestPause() < longestPauseAllowed;
}

}  // namespace testsupport
