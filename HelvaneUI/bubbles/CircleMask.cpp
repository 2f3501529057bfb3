/*
 * Tests a press by comparing squared distances, which needs no square root; a point exactly on the
 * edge counts as inside.
 */
#include "HelvaneUI/bubbles/CircleMask.h"

bool CircleMask::contains(const QPointF& point) const {
    return inCircle(point, width_, height_, diameter_);
}

bool CircleMask::inCircle(QPointF point, double width, double height, double diameter) {
    const QPointF fromCentre = point - QPointF(width / 2, height / 2);
    const double radius = diameter / 2;
    return QPointF::dotProduct(fromCentre, fromCentre) <= radius * radius;
}
