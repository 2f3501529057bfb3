/*
 * Writes a band's outline as SVG path text, with quarter arcs at two corners and square ones at
 * the others.
 */
#include "CardBands.h"

#include <algorithm>

namespace {

QString number(double value) {
    return QString::number(value, 'g', 12);
}

}  // namespace

QString CardBands::band(double width, double height, double radius, bool top) {
    // The inner max keeps the upper bound from going below 0, which std::clamp requires. A 100 by
    // 20 band asked for radius 30 gets 20.
    const double r = std::clamp(radius, 0.0, std::max(0.0, std::min(width / 2, height)));
    const QString w = number(width);
    const QString h = number(height);
    const QString rr = number(r);
    if (top) {
        return QStringLiteral("M 0 %2 L 0 %3 A %3 %3 0 0 1 %3 0 L %4 0 A %3 %3 0 0 1 %1 %3 L %1 %2 Z")
            .arg(w, h, rr, number(width - r));
    }
    return QStringLiteral("M 0 0 L %1 0 L %1 %4 A %3 %3 0 0 1 %5 %2 L %3 %2 A %3 %3 0 0 1 0 %4 Z")
        .arg(w, h, rr, number(height - r), number(width - r));
}
