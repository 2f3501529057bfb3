#pragma once

#include <QList>
#include <QPolygonF>
#include <QRectF>

// What of a rectangle lies past an outline grown by a margin, as rectangles
// of whole device pixels: one band of rows per run of rows that leave the
// same spans outside. A pixel is outside only when no part of it comes
// within `margin` of the outline (measured along each axis, so a corner of
// the outline keeps a little more), so the outline's own smoothed edge and
// a rim stroked along it are never touched. The rectangle is grown by one
// pixel, as a rectangle's clip lets the pixels it covers in part be drawn
// whole. Worked out once per geometry: one pass down the rows, with only
// the outline's edges near each row looked at.
struct OutlineOutside {
    QPolygonF outline;
    QRectF bounds;
    double margin = 0;
    // The device pixel's size in the outline's coordinates.
    double pixel = 1;

    QList<QRectF> rects() const;
};
