#pragma once

#include "HelvaneUI/foundation/ShellMetrics.h"

#include <QPainterPath>
#include <QRectF>

// The notch silhouette: a full-width top edge flush with the screen's top,
// two concave shoulders bending down into the body's sides, and a body with
// rounded bottom corners. The body is inset by `shoulder` left and right.
struct ShellShape {
    double shoulder = ShellMetrics::shoulder;
    double corner = ShellMetrics::corner;

    // The radius of the bottom corners in a rectangle: never wider than half
    // the body, never taller than half the body below the shoulders, never
    // larger than `corner`.
    static double bottomRadius(const QSizeF& size, double shoulder, double corner);

    // The filled outline, one closed path.
    QPainterPath path(const QRectF& rect) const;
    // The outline without its top edge, as one open stroke from the top
    // right corner down the right side, along the bottom and up the left.
    QPainterPath sides(const QRectF& rect) const;

    bool operator==(const ShellShape&) const = default;
};
