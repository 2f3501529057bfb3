/*
 * Steps values on the shared timeline of MiniOrbTicker and pauses the ticker whenever there is
 * nothing left to show. A PacedNumber goes from start through step to arrive, and a PacedValue
 * waits for one tick and then takes its source. Both end at once, through arrive or take, when
 * they are still, incomplete or not live.
 */
#include "HelvaneUI/activity/PacedValues.h"

#include "HelvaneUI/activity/MiniOrbTimeline.h"

#include <algorithm>

PacedNumber::PacedNumber(QQuickItem* parent) : MiniOrbTicker(parent) {
    setPaused(true);
    connect(this, &MiniOrbTicker::secondsChanged, this, &PacedNumber::step);
}

void PacedNumber::setTarget(double target) {
    if (target_ == target) {
        return;
    }
    target_ = target;
    emit targetChanged();
    // Starting from the shown value keeps a new target in mid-move from causing a jump: on the way
    // from 0 to 10 and now at 4, a target of 20 moves on from 4.
    start(value_);
}

void PacedNumber::setMotion(const Motion& motion) {
    if (motion_ == motion) {
        return;
    }
    // A new motion starts nothing by itself, but a move under way uses it from its next step.
    motion_ = motion;
    emit motionChanged();
}

void PacedNumber::setStill(bool still) {
    if (still_ == still) {
        return;
    }
    still_ = still;
    emit stillChanged();
    if (still_) {
        arrive();
    }
}

void PacedNumber::moveFrom(double from) {
    start(from);
}

void PacedNumber::componentComplete() {
    MiniOrbTicker::componentComplete();
    arrive();
}

void PacedNumber::start(double from) {
    if (!isComponentComplete() || still_ || !motion_.animated || motion_.durationMs + motion_.delayMs <= 0) {
        arrive();
        return;
    }
    setValue(from);
    from_ = from;
    startedAt_ = MiniOrbTimeline::secondsNow();
    // Unpausing can deliver a time at once and so run step, which is why from_ and startedAt_ are
    // set before it.
    setPaused(false);
    // In no shown window there is no timeline to step on.
    if (!live()) {
        arrive();
    }
}

void PacedNumber::step() {
    if (paused()) {
        return;
    }
    // Negative during the delay, which the clamp turns into progress 0. With a delay of 100 ms and
    // a duration of 200 ms, 200 ms after the start gives an elapsed 100 and a progress of 0.5.
    const double elapsed = (seconds() - startedAt_) * 1000 - motion_.delayMs;
    const double progress = motion_.durationMs > 0 ? std::clamp(elapsed / motion_.durationMs, 0.0, 1.0) : 1.0;
    if (progress >= 1) {
        arrive();
        return;
    }
    setValue(from_ + (target_ - from_) * motion_.easing.valueForProgress(progress));
}

void PacedNumber::arrive() {
    // Paused before the value is announced: a handler of valueChanged may start a new move, and
    // pausing afterwards would stop it.
    setPaused(true);
    setValue(target_);
}

void PacedNumber::setValue(double value) {
    if (value_ == value) {
        return;
    }
    value_ = value;
    emit valueChanged();
}

PacedValue::PacedValue(QQuickItem* parent) : MiniOrbTicker(parent) {
    setPaused(true);
    connect(this, &MiniOrbTicker::secondsChanged, this, &PacedValue::ticked);
}

void PacedValue::setSource(const QVariant& source) {
    if (source_ == source) {
        return;
    }
    source_ = source;
    emit sourceChanged();
    if (!isComponentComplete() || still_) {
        take();
        return;
    }
    // The flag makes ticked ignore the time given on joining, so the source waits for a real tick
    // and further changes until then are merged into it.
    joining_ = true;
    setPaused(false);
    joining_ = false;
    if (!live()) {
        take();
    }
}

void PacedValue::setStill(bool still) {
    if (still_ == still) {
        return;
    }
    still_ = still;
    emit stillChanged();
    if (still_) {
        take();
    }
}

void PacedValue::componentComplete() {
    MiniOrbTicker::componentComplete();
    take();
}

void PacedValue::ticked() {
    if (!joining_ && !paused()) {
        take();
    }
}

void PacedValue::take() {
    // Pausing comes first here too, so a source set by a handler of valueChanged keeps its tick.
    setPaused(true);
    if (value_ != source_) {
        value_ = source_;
        emit valueChanged();
    }
}
