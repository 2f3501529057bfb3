/*
 * Gives the lettering's timings, spoken label and frame as functions that keep no state.
 */
#include "HelvaneUI/foundation/HelloLetteringLooks.h"

#include "HelvaneUI/foundation/SvgPathShape.h"

#include <algorithm>

Motion HelloLetteringLooks::writing() {
    return Motion::curve(0.3, 0.05, 0.4, 1.0, 2.05);
}

Motion HelloLetteringLooks::flick() {
    Motion motion = Motion::easeOut(0.3);
    motion.delayMs = 2000;
    return motion;
}

QString HelloLetteringLooks::accessibleLabel() {
    return QStringLiteral("hello");
}

bool HelloLetteringLooks::still(bool reduceMotion, bool isStaticRender) {
    return reduceMotion || isStaticRender;
}

// The tighter side decides the scale: 600 x 105 gives a 300 x 105 frame starting at x 150. A
// negative side ends as an empty rectangle, not one of negative size.
QRectF HelloLetteringLooks::frame(double width, double height) {
    const double ratio = SvgPathShape::designWidth / SvgPathShape::designHeight;
    const double fittedWidth = std::max(0.0, std::min(width, height * ratio));
    const double fittedHeight = fittedWidth / ratio;
    return {(width - fittedWidth) / 2, (height - fittedHeight) / 2, fittedWidth, fittedHeight};
}
