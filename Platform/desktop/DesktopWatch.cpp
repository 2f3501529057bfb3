/*
 * Reads the pointer on a timer and passes on moves, clicks and screen changes as signals. With a
 * PointerMotion object at hand the timer runs in bursts: poll() cancels it once the pointer has
 * rested, and resume(), called on motion, starts it again. Without one the timer keeps running.
 */
#include "Platform/desktop/DesktopWatch.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

namespace platform {

DesktopWatch::DesktopWatch(QObject* parent) : QObject(parent) {}

DesktopWatch::~DesktopWatch() {
    polling_.cancel();
}

void DesktopWatch::start() {
    if (started_) {
        return;
    }
    started_ = true;
    // The starting position is taken before the first poll, so pointerMoved tells only of moves
    // made after start().
    last_ = pointer();
    motion_ = PointerMotion::open();
    if (motion_) {
        connect(motion_.get(), &PointerMotion::moved, this, &DesktopWatch::resume);
        // Without the server's word on motion the pointer is read all the time.
        connect(motion_.get(), &PointerMotion::lost, this, [this] {
            // The signal is emitted from inside a method of the motion object, so the object is
            // deleted later from the event loop and not while its own code still runs. motion_ is
            // null from here on, which keeps poll() from stopping the timer.
            motion_.release()->deleteLater();
            resume();
        });
    }
    polling_ = Clock::shared().every(pollEvery, this, [this] { poll(); });
    if (qGuiApp) {
        qGuiApp->installEventFilter(this);
        connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
            watchScreen(screen);
            emit screensChanged();
        });
        connect(qGuiApp, &QGuiApplication::screenRemoved, this, &DesktopWatch::screensChanged);
        connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &DesktopWatch::screensChanged);
        const QList<QScreen*> screens = QGuiApplication::screens();
        for (QScreen* screen : screens) {
            watchScreen(screen);
        }
    }
}

QPointF DesktopWatch::pointer() {
    return QPointF(QCursor::pos());
}

void DesktopWatch::poll() {
    const QPointF now = pointer();
    if (now == last_) {
        // With a reading every 40 ms and stillReadings at 3, the timer stops at the third
        // unchanged reading in a row, about 120 ms after the last change was seen.
        if (motion_ && ++still_ >= stillReadings) {
            polling_.cancel();
        }
        return;
    }
    still_ = 0;
    last_ = now;
    emit pointerMoved(now);
}

void DesktopWatch::resume() {
    still_ = 0;
    // Motion told while the timer runs only starts the count of still readings over.
    if (polling_.isPending()) {
        return;
    }
    polling_ = Clock::shared().every(pollEvery, this, [this] { poll(); });
    // Reads at once, so the first move after a rest is reported without waiting for the timer.
    poll();
}

void DesktopWatch::watchScreen(QScreen* screen) {
    connect(screen, &QScreen::geometryChanged, this, &DesktopWatch::screensChanged);
    connect(screen, &QScreen::availableGeometryChanged, this, &DesktopWatch::screensChanged);
}

bool DesktopWatch::eventFilter(QObject* watched, QEvent* event) {
    // A press reaches the window first and then the item under it; only the
    // window's copy is counted, so one click is one report.
    if (event->type() == QEvent::MouseButtonPress && watched->isWindowType() &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        emit leftPressed();
    }
    // The click is only observed; false lets it go on to its window.
    return false;
}

}  // namespace platform
