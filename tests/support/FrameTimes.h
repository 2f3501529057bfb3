#pragma once

#include <QElapsedTimer>
#include <QList>

#include <chrono>
#include <memory>
#include <mutex>

class QQuickWindow;

namespace testsupport {

// The times of the frames a window swaps, stamped on its render thread as
// each one is swapped, on a clock started with the count. A span is measured
// on that same clock, so the frames of a span are those swapped within it:
// when a busy machine hands the event loop back late, the frames drawn after
// the span ended are not counted in it. The stamps are shared with the
// window's connection, so a frame announced while the count goes away still
// writes into stamps that are there.
class FrameTimes {
public:
    explicit FrameTimes(QQuickWindow& window);
    FrameTimes(const FrameTimes&) = delete;
    FrameTimes& operator=(const FrameTimes&) = delete;

    // Nanoseconds since the count began.
    qint64 now() const;
    // The stamps of every frame swapped so far.
    QList<qint64> all() const;
    // Runs the event loop until `span` has passed on the count's clock and
    // gives the stamps of the frames swapped within it.
    QList<qint64> during(std::chrono::milliseconds span) const;
    // Runs the event loop until the window has swapped `count` more frames
    // of its own accord; false when they did not come in time. A busy
    // machine draws a moving scene more slowly, but it keeps drawing.
    bool keepsDrawing(int count) const;

private:
    struct Stamps {
        QElapsedTimer clock;
        mutable std::mutex mutex;
        QList<qint64> times;
    };
    std::shared_ptr<Stamps> stamps_;
};

}  // namespace testsupport
