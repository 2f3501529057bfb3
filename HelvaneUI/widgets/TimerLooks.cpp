/*
 * Builds the timer ring's colours, label font and arc motion from the shared foundation helpers.
 */
#include "HelvaneUI/widgets/TimerLooks.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/LookColour.h"

QColor TimerLooks::track() {
    return lookcolour::white(0.1);
}

QColor TimerLooks::arc() {
    return lookcolour::white(1);
}

QFont TimerLooks::labelFont() {
    return Fonts::tabular(15, QFont::DemiBold);
}

Motion TimerLooks::arcMotion(bool still) {
    // Control points at (0, 0) and (1, 1) make the curve a straight line.
    return still ? Motion::none() : Motion::curve(0, 0, 1, 1, 0.5);
}
