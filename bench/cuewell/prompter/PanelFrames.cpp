/*
 * Finds what a change costs by recording the window's frames and picking the first that shows it.
 * `measure` empties the record, makes the change and turns the event loop, while the signal
 * handlers add frames and mark them swapped. `mutex_` guards `frames_` and `shows_`, which both
 * sides use. The object must be made on the GUI thread, because the constructor keeps the calling
 * thread as the one whose processor time is read.
 */
#include "PanelFrames.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>

#include <time.h>

namespace {

std::chrono::nanoseconds wallNow() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

}  // namespace

PanelFrames::PanelFrames(QQuickWindow& window) : window_(window), gui_(pthread_self()) {
    // Both signals come from the render thread; during the
    // synchronisation the GUI thread waits, so the scene can be read.
    QObject::connect(
        &window, &QQuickWindow::afterSynchronizing, &window,
        [this] {
            const QMutexLocker lock(&mutex_);
            // `shows_` is asked with the mutex held, so it must not call `measure`. Without one,
            // the frame counts as not showing.
            frames_.push_back({shows_ && shows_(), wallNow(), guiWork(), std::nullopt});
        },
        Qt::DirectConnection);
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [this] {
            const QMutexLocker lock(&mutex_);
            for (Frame& frame : frames_) {
                if (!frame.swapped) {
                    frame.swapped = wallNow();
                }
            }
        },
        Qt::DirectConnection);
}

// Reads the stored thread's processor clock, which the render thread can do too. Time spent
// waiting does not count, and a failed read gives zero.
std::chrono::nanoseconds PanelFrames::guiWork() const {
    clockid_t clock{};
    timespec spent{};
    if (pthread_getcpuclockid(gui_, &clock) != 0 || clock_gettime(clock, &spent) != 0) {
        return {};
    }
    return std::chrono::seconds(spent.tv_sec) + std::chrono::nanoseconds(spent.tv_nsec);
}

std::optional<PanelFrames::Cost> PanelFrames::measure(const std::function<void()>& change,
                                                      std::function<bool()> shows) {
    {
        const QMutexLocker lock(&mutex_);
        frames_.clear();
        shows_ = std::move(shows);
    }
    const std::chrono::nanoseconds workBefore = guiWork();
    const std::chrono::nanoseconds before = wallNow();
    change();
    window_.requestUpdate();
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        // Locked only after the events are handled: held during them, it could block the render
        // thread while the GUI thread waits for it.
        const QMutexLocker lock(&mutex_);
        for (const Frame& frame : frames_) {
            if (frame.shows && frame.swapped) {
                // Dropped before returning, so later frames do not call into the caller's captured
                // variables.
                shows_ = nullptr;
                return Cost{frame.work - workBefore, *frame.swapped - before};
            }
        }
    }
    const QMutexLocker lock(&mutex_);
    shows_ = nullptr;
    return std::nullopt;
}

void PanelFrames::settle(std::chrono::milliseconds time) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < time.count()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
}

// Searches depth first, a child before its own descendants; `under` itself is not tested.
QQuickItem* itemNamed(QQuickItem* under, const char* name) {
    for (QQuickItem* child : under->childItems()) {
        if (child->objectName() == QLatin1String(name)) {
            return child;
        }
        if (QQuickItem* found = itemNamed(child, name)) {
            return found;
        }
    }
    return nullptr;
}
