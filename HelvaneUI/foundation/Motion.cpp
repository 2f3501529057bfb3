/*
 * Builds Motion values: the Bezier and cubic easings go through `eased`, which turns seconds into
 * whole milliseconds, while springs take their easing and duration from SpringCurve.
 */
#include "HelvaneUI/foundation/Motion.h"

#include "HelvaneUI/foundation/SpringCurve.h"

#include <cmath>

namespace {

int milliseconds(double seconds) {
    return int(std::lround(seconds * 1000));
}

Motion eased(const QEasingCurve& easing, double seconds, double delaySeconds = 0) {
    Motion motion;
    motion.animated = true;
    motion.easing = easing;
    motion.durationMs = milliseconds(seconds);
    motion.delayMs = milliseconds(delaySeconds);
    return motion;
}

}  // namespace

Motion Motion::none() {
    return {};
}

Motion Motion::curve(double x1, double y1, double x2, double y2, double seconds, double delaySeconds) {
    QEasingCurve easing(QEasingCurve::BezierSpline);
    // The segment starts at (0, 0) and has to end at (1, 1) for the easing to finish on its
    // target, so only the control points vary.
    easing.addCubicBezierSegment(QPointF(x1, y1), QPointF(x2, y2), QPointF(1, 1));
    return eased(easing, seconds, delaySeconds);
}

Motion Motion::spring(double response, double damping) {
    const SpringCurve spring = SpringCurve::of(response, damping);
    Motion motion;
    motion.animated = true;
    motion.easing = spring.easing;
    motion.durationMs = spring.durationMs;
    motion.response = response;
    motion.damping = damping;
    return motion;
}

Motion Motion::springStoppingAtTarget(const Motion& spring, double drawnStep) {
    const SpringCurve curve = SpringCurve::stoppingAtTarget(spring.response, spring.damping, drawnStep);
    // The curve is rebuilt from the response and damping stored by `spring`, so the argument must
    // be a spring: other motions carry 0 for both. Copying it first keeps its remaining fields.
    Motion motion = spring;
    motion.easing = curve.easing;
    motion.durationMs = curve.durationMs;
    return motion;
}

Motion Motion::easeOut(double seconds) {
    return eased(QEasingCurve(QEasingCurve::OutCubic), seconds);
}

Motion Motion::easeInOut(double seconds) {
    return eased(QEasingCurve(QEasingCurve::InOutCubic), seconds);
}
