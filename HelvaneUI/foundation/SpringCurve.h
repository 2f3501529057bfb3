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
};
