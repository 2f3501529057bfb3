#pragma once

#include "HelvaneUI/activity/MiniOrbTicker.h"
#include "HelvaneUI/foundation/Motion.h"

#include <QVariant>
#include <QtQml/qqmlregistration.h>

// A number that moves to each new target with a motion (a timing curve or
// a spring, over its duration), stepped on its window's shared timeline:
// at most 30 steps a second however often the target changes, and none
// once it has arrived. It takes the target at once for a motion that does
// not animate, while `still` (reduce motion, a still picture), before the
// item is complete, and while it is in no shown window.
class PacedNumber : public MiniOrbTicker {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(Motion motion READ motion WRITE setMotion NOTIFY motionChanged)
    Q_PROPERTY(bool still READ still WRITE setStill NOTIFY stillChanged)
    Q_PROPERTY(double value READ value NOTIFY valueChanged)

public:
    explicit PacedNumber(QQuickItem* parent = nullptr);

    double target() const { return target_; }
    void setTarget(double target);
    Motion motion() const { return motion_; }
    void setMotion(const Motion& motion);
    bool still() const { return still_; }
    void setStill(bool still);
    double value() const { return value_; }

    // Moves to the target again, starting from `from`.
    Q_INVOKABLE void moveFrom(double from);

signals:
    void targetChanged();
    void motionChanged();
    void stillChanged();
    void valueChanged();

protected:
    void componentComplete() override;

private:
    void start(double from);
    void step();
    void setValue(double value);
    void arrive();

    double target_ = 0;
    double value_ = 0;
    double from_ = 0;
    double startedAt_ = 0;
    Motion motion_;
    bool still_ = false;
};

// A value shown as its source was at the last tick of its window's shared
// timeline: a source that changes many times between two ticks is shown
// once, at the tick, so a view that reads it redraws at most 30 times a
// second. It takes the source at once while `still`, before the item is
// complete, and while it is in no shown window.
class PacedValue : public MiniOrbTicker {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool still READ still WRITE setStill NOTIFY stillChanged)
    Q_PROPERTY(QVariant value READ value NOTIFY valueChanged)

public:
    explicit PacedValue(QQuickItem* parent = nullptr);

    QVariant source() const { return source_; }
    void setSource(const QVariant& source);
    bool still() const { return still_; }
    void setStill(bool still);
    QVariant value() const { return value_; }

signals:
    void sourceChanged();
    void stillChanged();
    void valueChanged();

protected:
    void componentComplete() override;

private:
    void ticked();
    void take();

    QVariant source_;
    QVariant value_;
    bool still_ = false;
    // The ticker gives the time at once when it joins the timeline; only
    // the ticks after that count.
    bool joining_ = false;
};
