#pragma once

#include "Platform/clock/Clock.h"

#include <QObject>
#include <QPointF>

class QScreen;

namespace platform {

// Watches what the desktop does around the program: where the pointer is
// (X11 sends no motion events of other programs' windows, so the pointer is
// read on one timer and a move is reported when it changed), left clicks in
// any of the program's own windows (one application-wide event filter), and
// screens that are added, removed or change their geometry. GUI thread only.
class DesktopWatch : public QObject {
    Q_OBJECT
public:
    // Quick enough that a rest of 0.15 s is seen from its start within a
    // fraction of it, and far too rare to cost anything.
    static constexpr Milliseconds pollEvery{40};

    explicit DesktopWatch(QObject* parent = nullptr);
    ~DesktopWatch() override;

    // Starts watching; a second call does nothing.
    void start();
    bool started() const { return started_; }

    // The global pointer position (logical pixels, y down), read now.
    static QPointF pointer();

signals:
    void pointerMoved(QPointF at);
    void leftPressed();
    void screensChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void poll();
    void watchScreen(QScreen* screen);

    bool started_ = false;
    QPointF last_;
    ScheduledWork polling_;
};

}  // namespace platform
