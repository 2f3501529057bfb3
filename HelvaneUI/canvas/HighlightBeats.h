#pragma once

#include "HelvaneUI/foundation/Motion.h"
#include "Platform/clock/Clock.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <chrono>

// The beats of a highlighted row on the shared clock: when the row shows
// highlighted, it swells for 0.26 s and rests for 0.24 s, twice, and then
// stays at rest. Each showing and each change of `on` gives one new pulse;
// a pulse stopped midway (the row went, `on` turned off, a still picture)
// settles at rest at once. `motion` is the spring to the current `scale`,
// set before the scale changes.
class HighlightBeats : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool on READ on WRITE setOn NOTIFY onChanged)
    Q_PROPERTY(bool staticRender READ staticRender WRITE setStaticRender NOTIFY staticRenderChanged)
    Q_PROPERTY(bool beat READ beat NOTIFY beatChanged)
    Q_PROPERTY(double scale READ scale NOTIFY beatChanged)
    Q_PROPERTY(Motion motion READ motion NOTIFY motionChanged)

public:
    static constexpr std::chrono::milliseconds swollen{260};
    static constexpr std::chrono::milliseconds rest{240};
    static constexpr int beats = 2;
    static constexpr double swell = 1.025;

    explicit HighlightBeats(QObject* parent = nullptr);

    bool on() const { return on_; }
    void setOn(bool on);
    bool staticRender() const { return staticRender_; }
    void setStaticRender(bool staticRender);
    bool beat() const { return beat_; }
    double scale() const { return on_ && beat_ ? swell : 1; }
    Motion motion() const { return motion_; }
    bool running() const { return pending_.isPending(); }

    // The spring into the swollen phase, and back to rest.
    static Motion rise() { return Motion::spring(0.25, 0.5); }
    static Motion fall() { return Motion::spring(0.3, 0.7); }

    // The row came on screen.
    Q_INVOKABLE void start();
    // It went: a running pulse settles at once.
    Q_INVOKABLE void stop();

signals:
    void onChanged();
    void staticRenderChanged();
    void beatChanged();
    void motionChanged();

private:
    void restart();
    void settle();
    // Phase 0 swells the first beat, 1 rests it, 2 swells the second...
    void enterPhase(int phase);
    void setBeat(bool beat, const Motion& motion);

    bool on_ = false;
    bool staticRender_ = false;
    bool shown_ = false;
    bool beat_ = false;
    Motion motion_ = Motion::none();
    platform::ScheduledWork pending_;
};
