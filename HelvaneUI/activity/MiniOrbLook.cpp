/*
 * Computes one frame of the orb mark from mood, level and time alone. of sets the mood's motion
 * first, then the eye shape, taking the blink from blinkAt unless the mark smiles.
 */
#include "HelvaneUI/activity/MiniOrbLook.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double blinkPeriod = 4.2;
constexpr double blinkPhase = 1.3;
constexpr double blinkLength = 0.11;
constexpr double openEyes = 4.2;
constexpr double wideEyes = 5.2;
constexpr double thinnestEye = 0.6;

}  // namespace

double MiniOrbLook::blinkAt(double t) {
    double c = std::fmod(t + blinkPhase, blinkPeriod);
    // fmod keeps the sign of its first argument, so a time well before the reference gives a
    // negative c, lifted here by one period.
    if (c < 0) {
        c += blinkPeriod;
    }
    if (!(c < blinkLength)) {
        return 0;
    }
    // The eye closes and opens in equal halves: t = 2.955 gives c = 0.055 and a blink of 1, while
    // c = 0.0275 gives 0.5.
    const double half = blinkLength / 2;
    return 1 - std::abs(c - half) / half;
}

MiniOrbLook MiniOrbLook::of(Mood mood, double level, double t) {
    MiniOrbLook look;
    look.glowOpacity = 0.35;
    look.glowRadius = 3;
    switch (mood) {
    case Mood::Idle:
        look.eyeShift = 1.1 * std::sin(0.45 * t);
        look.eyeHeight = openEyes;
        break;
    case Mood::Working:
        look.eyeShift = 1.6 + 0.9 * std::sin(1.7 * t);
        look.eyeHeight = openEyes;
        break;
    case Mood::NeedsYou:
        look.eyeShift = 1.8;
        look.eyeHeight = wideEyes;
        look.bob = -1.6 * std::abs(std::sin(3.2 * t));
        break;
    case Mood::Happy:
        look.smiles = true;
        break;
    case Mood::Listening:
        look.eyeHeight = openEyes;
        // Level 1 lifts the mark by 1.5 and gives a glow of 0.95 at radius 9. The level is not
        // clamped here, and the other moods ignore it.
        look.bob = -1.5 * level;
        look.glowOpacity = 0.55 + 0.4 * level;
        look.glowRadius = 4 + 5 * level;
        break;
    }
    if (look.smiles) {
        look.eyeGap = 4.2;
        look.eyeLift = 0.5;
    } else {
        look.blink = blinkAt(t);
        look.eyeGap = 4.4;
        look.eyeLift = 0.4;
        look.shownEyeHeight = std::max(look.eyeHeight * (1 - look.blink), thinnestEye);
    }
    return look;
}

QColor MiniOrbLook::glowColour() {
    return QColor(200, 216, 246);
}
