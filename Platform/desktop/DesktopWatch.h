#pragma once

#include "Platform/clock/Clock.h"
#include "Platform/desktop/PointerMotion.h"

#include <QObject>
#include <QPointF>

#include <memory>

class QScreen;

namespace platform {

// Watches what the desktop does around the program: where the pointer is
// (X11 sends no motion events of other programs' windows, so the pointer is
// read on one timer and a move is reported when it changed), left clicks in
// any of the program's own windows (one application-wide event filter), and
// screens that are added, removed or change their geometry. GUI thread only.
//
// Where the X server tells raw pointer motion, the timer runs only while the
// pointer moves: a still pointer stops it, so an idle program does not wake
// for the pointer at all, and the next motion starts it again.
class DesktopWatch : public QObject {
    Q_OBJECT
public:
    // Quick enough that a rest of 0.15 s is seen from its start within a
    // fraction of it.
    static constexpr Milliseconds pollEvery{40};
    // Readings without a change after which the pointer counts as still.
    static constexpr int stillReadings = 3;

    explicit DesktopWatch(QObject* parent = nullptr);
    ~DesktopWatch() override;

    // Starts watching; a second call does nothing.
    void start();
    bool started() const { return started_; }

    // The global pointer position (logical pixels, y down), read now.
    static QPointF pointer();
    // The pointer is being read on the timer.
    bool reading() const { return polling_.isPending(); }

signals:
    void pointerMoved(QPointF at);
    void leftPressed();
    void screensChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void poll();
    // The pointer moved: read it now and on the timer until it is still.
    void resume();
    void watchScreen(QScreen* screen);

    bool started_ = false;
    QPointF last_;
    int still_ = 0;
    ScheduledWork polling_;
    std::unique_ptr<PointerMotion> motion_;
};

}  // namespace platform
