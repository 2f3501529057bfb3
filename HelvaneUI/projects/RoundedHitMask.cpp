/*
 * Measures how far a point lies past the corner centres on each axis and compares that distance
 * with the radius where both are positive.
 */
#include "HelvaneUI/projects/RoundedHitMask.h"

#include <algorithm>
#include <cmath>

bool RoundedHitMask::inside(QPointF point, double width, double height, double radius) {
    if (point.x() < 0 || point.y() < 0 || point.x() > width || point.y() > height) {
        return false;
    }
    const double r = std::clamp(radius, 0.0, std::min(width, height) / 2);
    // The distance past the straight edges, towards the nearest corner.
    const double dx = std::max(r - point.x(), point.x() - (width - r));
    const double dy = std::max(r - point.y(), point.y() - (height - r));
    // At most one positive distance means no corner is involved.
    if (dx <= 0 || dy <= 0) {
        return true;
    }
    return std::hypot(dx, dy) <= r;
}
