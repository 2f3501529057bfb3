#pragma once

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

}  // namespace lookcolour
