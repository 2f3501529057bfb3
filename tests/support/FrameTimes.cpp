/*
 * Collects a time stamp for each swapped frame through a direct connection and answers from them
 * on the test's side. Both sides share one clock and one list through a shared pointer, and the
 * list is read and written under its mutex. during() and keepsDrawing() run the event loop first,
 * then look at copies of the list.
 */
#include "support/FrameTimes.h"

#include "support/EventLoop.h"

#include <QQuickWindow>

#include <algorithm>

using namespace std::chrono_literals;

namespace testsupport {

FrameTimes::FrameTimes(QQuickWindow& window) : stamps_(std::make_shared<Stamps>()) {
    // Started before the connection is made, since the handler reads this clock.
    stamps_->clock.start();
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [stamps = stamps_] {
            const std::lock_guard lock(stamps->mutex);
            stamps->times.append(stamps->clock.nsecsElapsed());
        },
        Qt::DirectConnection);
}

qint64 FrameTimes::now() const {
    return stamps_->clock.nsecsElapsed();
}

QList<qint64> FrameTimes::all() const {
    const std::lock_guard lock(stamps_->mutex);
    return stamps_->times;
}

QList<qint64> FrameTimes::during(std::chrono::milliseconds span) const {
    const qint64 from = now();
    const qint64 to = from + std::chrono::nanoseconds(span).count();
    runUntil([&] { return now() >= to; }, span + 1s);
    // The frames swapped while a busy machine kept the loop from coming
    // back at the end are past the span.
    QList<qint64> within = all();
    // Both ends belong to the span: from 100 to 200, stamps 100 and 200 stay, 99 and 201 go.
    within.erase(std::remove_if(within.begin(), within.end(), [&](qint64 time) { return time < from || time > to; }),
                 within.end());
    return within;
}

bool FrameTimes::keepsDrawing(int count) const {
    const qsizetype before = all().size();
    // Earlier frames do not count: with 7 stamps before and a count of 3, the wait ends at 10.
    return runUntil([&] { return all().size() >= before + count; });
}

}  // namespace testsupport
