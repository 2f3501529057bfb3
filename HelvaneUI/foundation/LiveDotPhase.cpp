/*
 * Turns a clock reading or an animated pulse into a phase from 0 to 1, and a phase into the ring's
 * scale and opacity.
 */
#include "HelvaneUI/foundation/LiveDotPhase.h"

#include <cmath>

namespace livedotphase {

bool animates(bool active, bool reduceMotion, bool isStaticRender) {
    return active && !reduceMotion && !isStaticRender;
}

double phase(std::optional<double> motionClock, bool animates, double pulse) {
    if (motionClock) {
        double within = std::fmod(*motionClock, period);
        // fmod keeps the sign of its input: a clock at -0.45 leaves -0.45, is lifted to 1.35 and
        // gives phase 0.75.
        if (within < 0) {
            within += period;
        }
        return within / period;
    }
    return animates ? pulse : stillPhase;
}

double pulseAt(double seconds) {
    double within = std::fmod(seconds, period) / period;
    if (within < 0) {
        within += 1;
    }
    return 1 - std::pow(1 - within, 3);
}

double ringScale(double phase) {
    return 1 + 1.4 * phase;
}

double ringOpacity(double phase) {
    return 0.55 * (1 - phase);
}

}  // namespace livedotphase
