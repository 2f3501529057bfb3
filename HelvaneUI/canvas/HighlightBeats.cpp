/*
 * Runs a pulse as a chain of timed phases, each setting the beat and scheduling the next. Starting
 * and stopping both go through settle, which cancels the pending step, so one chain runs at a
 * time.
 */
#include "HighlightBeats.h"

HighlightBeats::HighlightBeats(QObject* parent) : QObject(parent) {}

void HighlightBeats::setOn(bool on) {
    if (on_ == on) {
        return;
    }
    on_ = on;
    emit onChanged();
    // The scale depends on on_ as well as on the beat, so it can change here while beat_ does not.
    emit beatChanged();
    if (shown_) {
        restart();
    }
}

void HighlightBeats::setStaticRender(bool staticRender) {
    if (staticRender_ == staticRender) {
        return;
    }
    staticRender_ = staticRender;
    emit staticRenderChanged();
    if (shown_) {
        restart();
    }
}

void HighlightBeats::start() {
    shown_ = true;
    restart();
}

void HighlightBeats::stop() {
    shown_ = false;
    settle();
}

void HighlightBeats::restart() {
    settle();
    if (on_ && !staticRender_) {
        enterPhase(0);
    }
}

void HighlightBeats::settle() {
    pending_.cancel();
    setBeat(false, Motion::none());
}

void HighlightBeats::enterPhase(int phase) {
    // Two beats make phases 0 to 3, lasting 260 + 240 + 260 + 240 = 1000 ms; phase 4 ends the
    // chain with the beat already at rest.
    if (phase >= 2 * beats) {
        return;
    }
    const bool swells = phase % 2 == 0;
    setBeat(swells, swells ? rise() : fall());
    const std::chrono::milliseconds wait = swells ? swollen : rest;
    pending_ = platform::Clock::shared().after(wait, this, [this, phase] { enterPhase(phase + 1); });
}

void HighlightBeats::setBeat(bool beat, const Motion& motion) {
    if (!(motion_ == motion)) {
        motion_ = motion;
        emit motionChanged();
    }
    if (beat_ != beat) {
        beat_ = beat;
        emit beatChanged();
    }
}
