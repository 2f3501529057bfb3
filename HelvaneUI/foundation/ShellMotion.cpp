/*
 * Builds each shared animation on its first call and returns a copy from then on. `curve()`,
 * `content()` and `dock()` repeat the same first four arguments, so changing that common curve
 * means editing all three.
 */
#include "HelvaneUI/foundation/ShellMotion.h"

Motion ShellMotion::curve() {
    static const Motion motion = Motion::curve(0.22, 0.8, 0.22, 1.0, 0.34);
    return motion;
}

Motion ShellMotion::open() {
    static const Motion motion = Motion::spring(0.42, 0.82);
    return motion;
}

Motion ShellMotion::close() {
    static const Motion motion = Motion::spring(0.38, 1.0);
    return motion;
}

Motion ShellMotion::content() {
    static const Motion motion = Motion::curve(0.22, 0.8, 0.22, 1.0, 0.22, 0.09);
    return motion;
}

Motion ShellMotion::canvas() {
    static const Motion motion = Motion::spring(0.38, 0.86);
    return motion;
}

Motion ShellMotion::dock() {
    static const Motion motion = Motion::curve(0.22, 0.8, 0.22, 1.0, 0.34, 0.08);
    return motion;
}

Motion ShellMotion::fadeOut() {
    static const Motion motion = Motion::easeOut(0.12);
    return motion;
}
