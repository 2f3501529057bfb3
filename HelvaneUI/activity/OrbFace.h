#pragma once

#include <QColor>
#include <QList>

// The measures of the orb's face at a diameter d: a pearl ball lit from the
// top-left corner of its frame and two upright capsule eyes, every length a
// fixed share of d. `squint` flattens the eyes (0 open, 1 nearly shut); it
// is not clamped.
struct OrbFace {
    double diameter = 0;
    double eyeWidth = 0;
    double eyeHeight = 0;
    double eyeGap = 0;
    // The radius at which the ball's gradient, centred on the frame's
    // top-left corner, reaches its last colour.
    double lightRadius = 0;

    static OrbFace of(double diameter, double squint);

    // The ball's three colours, at equal spacing from the light outwards.
    static const QList<QColor>& ballColours();
    static QColor eyeColour();

    bool operator==(const OrbFace&) const = default;
};
