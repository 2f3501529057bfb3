#pragma once

#include "HelvaneUI/foundation/Palette.h"

#include <QColor>

namespace lookcolour {

// The colour at the given opacity (0 to 1), as the look tables hand it to QML.
inline QColor withOpacity(QColor colour, double opacity) {
    colour.setAlphaF(float(opacity));
    return colour;
}

// White at the given opacity: the sheens, tracks and rims drawn over dark
// surfaces.
inline QColor white(double opacity) {
    return withOpacity(Qt::white, opacity);
}

// A faint veil over the window's ground at the given opacity: white over
// the dark palette's ground, black over the light one's, so a fill drawn
// for the dark notch still shows on a light window.
inline QColor veil(const Palette& palette, double opacity) {
    return withOpacity(palette == Palette::dark() ? QColor(Qt::white) : QColor(Qt::black), opacity);
}

}  // namespace lookcolour
