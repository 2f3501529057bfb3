/*
 * Derives the face's lengths from one diameter, so the face scales as a whole, and holds its fixed
 * colours.
 */
#include "HelvaneUI/activity/OrbFace.h"

OrbFace OrbFace::of(double diameter, double squint) {
    OrbFace face;
    face.diameter = diameter;
    face.eyeWidth = 0.09 * diameter;
    // At diameter 100 an open eye is 20 high and a squint of 1 leaves 2.7; past about 1.16 the
    // height turns negative.
    face.eyeHeight = (0.2 - 0.173 * squint) * diameter;
    face.eyeGap = 0.14 * diameter;
    face.lightRadius = 1.12 * diameter;
    return face;
}

const QList<QColor>& OrbFace::ballColours() {
    static const QList<QColor> colours{QColor(255, 255, 255), QColor(237, 242, 248), QColor(181, 187, 201)};
    return colours;
}

QColor OrbFace::eyeColour() {
    return QColor(32, 35, 44);
}
