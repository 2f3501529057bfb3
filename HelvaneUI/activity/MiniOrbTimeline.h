#pragma once

#include "Platform/clock/Clock.h"

#include <QObject>
#include <QSet>

#include <chrono>

class QQuickWindow;

// The one timeline the mini orbs of a window share: while any of them is
// live it ticks at most 30 times a second on the shared clock, and every
// live orb takes the tick's time at once, so a page of them costs one
// redraw per tick. It stands still while no orb is live.
class MiniOrbTimeline : public QObject {
    Q_OBJECT

public:
    // 34 ms keeps the ticks under 30 a second.
    static constexpr std::chrono::milliseconds interval{34};

    // The window's timeline, created on first use as a child of the window.
    static MiniOrbTimeline* of(QQuickWindow* window);
    // The shared clock's time in seconds since 1 January 2001, 00:00 UTC.
    static double secondsNow();

    explicit MiniOrbTimeline(QObject* parent = nullptr);
    ~MiniOrbTimeline() override;

    void join(const QObject* member);
    void leave(const QObject* member);
    bool isTicking() const { return work_.isPending(); }
    // The ticks since the timeline was made.
    int ticks() const { return ticks_; }

signals:
    void ticked(double seconds);

private:
    QSet<const QObject*> members_;
    platform::ScheduledWork work_;
    int ticks_ = 0;
};
