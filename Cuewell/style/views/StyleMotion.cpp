/*
 * Picks the curve for each kind of movement from the reduced-motion flag. Movement that shifts or
 * grows gives way to no animation or to the shared reduced one, while the fades ignore the flag,
 * which is why their parameter has no name. The fixed curves are local statics, built at first use
 * and returned by value.
 */
#include "Cuewell/style/views/StyleMotion.h"

#include "Cuewell/settings/views/Look.h"
#include "HelvaneUI/foundation/MotionContext.h"

Motion StyleMotion::column(bool reduceMotion) {
    return reduceMotion ? motioncontext::reducedAnimation() : Look::spring();
}

Motion StyleMotion::resize(Change change, bool reduceMotion) {
    // Only way has a curve of its own; other changes follow the column.
    return change == Change::way ? way(reduceMotion) : column(reduceMotion);
}

Motion StyleMotion::way(bool) {
    static const Motion motion = Motion::easeOut(0.18);
    return motion;
}

Motion StyleMotion::topic(bool) {
    static const Motion motion = Motion::easeOut(0.2);
    return motion;
}

Motion StyleMotion::crossFade(bool) {
    static const Motion motion = Motion::easeInOut(0.35);
    return motion;
}

Motion StyleMotion::toggle(bool) {
    static const Motion motion = Motion::easeOut(0.15);
    return motion;
}

Motion StyleMotion::pill(bool reduceMotion) {
    static const Motion motion = Motion::spring(0.32, 1.0);
    return reduceMotion ? Motion::none() : motion;
}

Motion StyleMotion::halo(bool reduceMotion) {
    static const Motion motion = Motion::easeOut(0.12);
    return reduceMotion ? Motion::none() : motion;
}

Motion StyleMotion::lit(bool) {
    static const Motion motion = Motion::easeOut(0.25);
    return motion;
}

double StyleMotion::travel(bool reduceMotion) {
    return reduceMotion ? 0 : 1;
}

double StyleMotion::swapScale(bool reduceMotion) {
    // At 1 the symbol keeps its size throughout, so only the fade is left.
    return reduceMotion ? 1 : 0.5;
}
