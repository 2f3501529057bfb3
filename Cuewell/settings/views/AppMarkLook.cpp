#include "Cuewell/settings/views/AppMarkLook.h"

#include "Cuewell/settings/views/Look.h"

AppMarkLook AppMarkLook::of(double side) {
    AppMarkLook look;
    look.side = side;
    look.radius = 0.26 * side;
    look.fill = QColor(0, 0, 0);
    look.stroke = QColor(255, 255, 255);
    look.stroke.setAlphaF(0.14f);
    look.barWidths = {0.52 * side, 0.38 * side, 0.22 * side};
    look.barOpacities = {1, 0.55, 1};
    look.barPearl = {true, true, false};
    look.lastBar = Look::good();
    look.barHeight = 0.09 * side;
    look.barGap = 0.09 * side;
    look.columnWidth = 0.52 * side;
    look.columnHeight = 3 * look.barHeight + 2 * look.barGap;
    return look;
}
