#include "HelvaneUI/foundation/Motion.h"

#include "HelvaneUI/foundation/SpringCurve.h"

#include <cmath>

namespace {

int milliseconds(double seconds) { return int(std::lround(seconds * 1000)); }

}  // namespace

Motion Motion::none() { return {}; }

Motion Motion::curve(double x1, double y1, double x2, double y2, double seconds, double delaySeconds) {
    QEasingCurve easing(QEasingCurve::BezierSpline);
    easing.addCubicBezierSegment(QPointF(x1, y1), QPointF(x2, y2), QPointF(1, 1));
    Motion motion;
    motion.animated = true;
    motion.easing = easing;
    motion.durationMs = milliseconds(seconds);
    motion.delayMs = milliseconds(delaySeconds);
    return motion;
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

Motion Motion::easeOut(double seconds) {
    Motion motion;
    motion.animated = true;
    motion.easing = QEasingCurve(QEasingCurve::OutCubic);
    motion.durationMs = milliseconds(seconds);
    return motion;
}

Motion Motion::easeInOut(double seconds) {
    Motion motion;
    motion.animated = true;
    motion.easing = QEasingCurve(QEasingCurve::InOutCubic);
    motion.durationMs = milliseconds(seconds);
    return motion;
}
