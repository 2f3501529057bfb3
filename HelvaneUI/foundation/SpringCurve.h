#pragma once

#include <QEasingCurve>
#include <QPointF>

// The position of a spring released at time 0 from 0 towards 1, `seconds`
// after release; `response` is the period of the undamped spring and
// `damping` the damping fraction (below 1 it overshoots).
double springProgress(double seconds, double response, double damping);

// A spring as a Qt animation: the easing is springProgress itself, run over
// the time the spring needs to settle within a thousandth of its target
// (it lands exactly on the target at the end).
struct SpringCurve {
    QEasingCurve easing;
    int durationMs = 0;

    static SpringCurve of(double response, double damping);
    // A spring that drives a value which cannot pass its target (an
    // opacity fading to 1 or to 0): what it overshoots is never drawn, so
    // it ends once it stays less than `drawnStep` (the least change of the
    // value that shows, as a share of the way) short of the target, and
    // draws no frame that changes nothing.
    static SpringCurve stoppingAtTarget(double response, double damping, double drawnStep);
};
