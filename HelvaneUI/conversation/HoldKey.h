#pragma once

#include "Platform/clock/Clock.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <chrono>

// A key held down for push-to-talk: `holding(true)` once as it goes down,
// `holding(false)` once as it comes up, whatever the keyboard repeats in
// between. X repeats a held key as release and press pairs, and Qt marks a
// pair as a repeat only when it reads both at once; so a release counts
// only once no press follows it within `releaseGrace`. With `hold` unset
// the key is left alone, so it passes on.
class HoldKey : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hold READ hold WRITE setHold NOTIFY holdChanged)
    Q_PROPERTY(bool held READ held NOTIFY heldChanged)

public:
    static constexpr std::chrono::milliseconds releaseGrace{60};

    explicit HoldKey(QObject* parent = nullptr) : QObject(parent) {}
    ~HoldKey() override;

    bool hold() const { return hold_; }
    void setHold(bool hold);
    bool held() const { return held_; }

    // Each returns whether the key event is taken.
    Q_INVOKABLE bool press(bool autoRepeat);
    Q_INVOKABLE bool release(bool autoRepeat);

signals:
    void holdChanged();
    void heldChanged();
    void holding(bool down);

private:
    void letGo();

    bool hold_ = false;
    bool held_ = false;
    platform::ScheduledWork pendingRelease_;
};
