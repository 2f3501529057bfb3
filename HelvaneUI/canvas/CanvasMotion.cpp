/*
 * Gives the springs and the ease of a canvas column; reorder and drop return Motion::none() under
 * reduced motion, while the others take no such flag.
 */
#include "CanvasMotion.h"

namespace canvasmotion {

Motion reveal() {
    return Motion::spring(0.42, 0.82);
}

Motion revision() {
    return Motion::spring(0.36, 0.86);
}

Motion reorder(bool reduceMotion) {
    return reduceMotion ? Motion::none() : Motion::spring(0.3, 0.82);
}

Motion drop(bool reduceMotion) {
    return reduceMotion ? Motion::none() : Motion::spring(0.32, 0.8);
}

Motion hover() {
    return Motion::easeOut(0.12);
}

}  // namespace canvasmotion
