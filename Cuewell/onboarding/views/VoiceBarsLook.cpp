/*
 * Computes the bars' height and colour from the arguments and the clock alone, without keeping any
 * animation state.
 */
#include "Cuewell/onboarding/views/VoiceBarsLook.h"

#include "Cuewell/onboarding/views/IntroViewModel.h"
#include "Platform/clock/Clock.h"

#include <cmath>

double VoiceBarsLook::height(int index, double seconds, bool active) {
    if (!active) {
        return 4;
    }
    // The sine's absolute value runs from 0 to 1, so a moving bar is 5 to 14 high, above the
    // resting 4 and within the 16 of the frame. The index changes both speed and phase, 5.2
    // radians a second for bar 0 and 9.1 for bar 3, so the bars don't move in step.
    return std::abs(std::sin(seconds * (1.3 * index + 5.2) + index)) * 9 + 5;
}

QColor VoiceBarsLook::ink(bool active) {
    QColor colour = IntroViewModel::spokenInk();
    colour.setAlphaF(active ? 1.0F : 0.4F);
    return colour;
}

double VoiceBarsLook::now() {
    return double(platform::Clock::shared().now().toMSecsSinceEpoch()) / 1000;
}
