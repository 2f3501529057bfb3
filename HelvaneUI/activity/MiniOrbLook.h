#pragma once

#include "HelvaneUI/shell/MiniOrbMood.h"

#include <QColor>

// The small orb mark in one frame: its motion comes only from the frame's
// time t (seconds since 1 January 2001, 00:00 UTC), so two marks of one mood
// move in step.
struct MiniOrbLook {
    using Mood = MiniOrbMood::Mood;

    static constexpr double size = 20;

    // Horizontal move of the eyes, their height, how far they are closed
    // (0 to 1) and the vertical move of the whole mark (negative is up).
    double eyeShift = 0;
    double eyeHeight = 0;
    double blink = 0;
    double bob = 0;
    // The drawn capsule's height: never below 0.6 points, mid-blink too.
    double shownEyeHeight = 0;
    bool smiles = false;
    double eyeGap = 0;
    // The row of eyes is lifted by this much.
    double eyeLift = 0;
    double glowOpacity = 0;
    double glowRadius = 0;

    static MiniOrbLook of(Mood mood, double level, double t);
    // 1 − |c − 0.055| / 0.055 while c = (t + 1.3) mod 4.2 is below 0.11,
    // else 0.
    static double blinkAt(double t);

    static QColor glowColour();

    bool operator==(const MiniOrbLook&) const = default;
};
