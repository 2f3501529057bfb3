#pragma once

#include "Platform/clock/Clock.h"

#include <QHash>
#include <QObject>

// One tick a second on the shared clock for every live counter of the
// shell, so counters on screen together move on the same beat. It runs
// while at least one listener has joined, on the clock shared when the
// first one joined. GUI thread only.
class SecondTick : public QObject {
    Q_OBJECT

public:
    static SecondTick& shared();

    // The listener hears `ticked` until it leaves or is destroyed.
    void join(QObject* listener);
    void leave(QObject* listener);
    bool running() const { return ticking_.isPending(); }

signals:
    void ticked();

private:
    SecondTick() = default;
    void update();

    // Each listener with its watch on its destruction.
    QHash<QObject*, QMetaObject::Connection> listeners_;
    platform::ScheduledWork ticking_;
};
