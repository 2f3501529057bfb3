#include "HelvaneUI/foundation/UpdateBar.h"

#include "HelvaneUI/foundation/HexColor.h"

QColor UpdateBar::ink() {
    static const QColor colour = hexColor(0x20232C, 1);
    return colour;
}

QLinearGradient UpdateBar::pearl() {
    static const QLinearGradient gradient = [] {
        QLinearGradient pearl(0, 0, 1, 1);
        pearl.setCoordinateMode(QGradient::ObjectMode);
        pearl.setStops({{0.0, hexColor(0xFFFFFF, 1)}, {0.5, hexColor(0xEDF2F8, 1)}, {1.0, hexColor(0xC9D1E0, 1)}});
        return pearl;
    }();
    return gradient;
}
