#pragma once

#include "Platform/clock/Clock.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Parts of a block that come in one after another on the shared clock:
// each start waits `firstDelay`, shows the first part, then one more every
// `nextDelay` until `count` show. A start while parts show begins again
// from the first once the first delay has passed. A stopped sequence runs
// to its end at once; parts added after a sequence ran simply show.
class EntranceSequence : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    Q_PROPERTY(int firstDelay READ firstDelay WRITE setFirstDelay NOTIFY delaysChanged)
    Q_PROPERTY(int nextDelay READ nextDelay WRITE setNextDelay NOTIFY delaysChanged)
    Q_PROPERTY(int shown READ shown WRITE setShown NOTIFY shownChanged)

public:
    explicit EntranceSequence(QObject* parent = nullptr);

    int count() const { return count_; }
    void setCount(int count);
    int firstDelay() const { return firstDelay_; }
    void setFirstDelay(int milliseconds);
    int nextDelay() const { return nextDelay_; }
    void setNextDelay(int milliseconds);
    int shown() const { return shown_; }
    // Where the owner starts the count (the parts already in).
    void setShown(int shown);
    bool running() const { return pending_.isPending(); }

    // The parts came on screen.
    Q_INVOKABLE void start();
    // They went: the sequence ends with every part shown.
    Q_INVOKABLE void stop();

signals:
    void countChanged();
    void delaysChanged();
    void shownChanged();

private:
    void showFrom(int shown);

    int count_ = 0;
    int firstDelay_ = 0;
    int nextDelay_ = 0;
    int shown_ = 0;
    bool started_ = false;
    platform::ScheduledWork pending_;
};
