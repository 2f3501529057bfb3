/*
 * Turns an animation's progress into the sizes and opacities of the tick and the strike; it keeps
 * no state, and the delays in the two motions alone put the strike 400 ms behind the tick.
 */
#include "HelvaneUI/activity/TodoMarks.h"

#include <algorithm>

namespace {

double between(double from, double to, double progress) {
    return from + (to - from) * progress;
}

}  // namespace

Motion TodoMarks::tickMotion() {
    Motion motion = Motion::spring(0.42, 0.55);
    motion.delayMs = 550;
    return motion;
}

Motion TodoMarks::strikeMotion() {
    Motion motion = Motion::easeOut(0.35);
    motion.delayMs = 950;
    return motion;
}

QVariantMap TodoMarks::tick(double progress) {
    // Opacities stay within 0 to 1 while the spring overshoots; the sizes
    // follow it past full size and back.
    const double shown = std::clamp(progress, 0.0, 1.0);
    // At an overshoot of 1.1 the disc scales to 1.08, the mark to 1.07 and the glow radius to 6.6,
    // while the ring stays at 0 and the disc at full opacity.
    return {{QStringLiteral("ringOpacity"), 1 - shown},
            {QStringLiteral("discScale"), between(0.2, 1, progress)},
            {QStringLiteral("discOpacity"), shown},
            {QStringLiteral("markScale"), between(0.3, 1, progress)},
            {QStringLiteral("markOpacity"), shown},
            {QStringLiteral("glowOpacity"), 0.6 * shown},
            {QStringLiteral("glowRadius"), 6 * std::max(progress, 0.0)}};
}

double TodoMarks::strikeWidth(double progress, double width) {
    // A progress below 0 gives no width rather than a negative one.
    return std::max(width * progress, 0.0);
}

QColor TodoMarks::glow(const QColor& success, double opacity) {
    QColor colour = success;
    colour.setAlphaF(float(opacity));
    return colour;
}
