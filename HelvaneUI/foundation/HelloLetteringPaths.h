#pragma once

#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QString>

// The hand-lettered word "hello" in the 300 x 105 design box: one pen
// stroke from the lead-in at (14, 84) to the end of the o at (245, 48), and
// the short upward flick that finishes it. Both are fitted alike into any
// frame around the rectangle of their ink.
struct HelloLetteringPaths {
    static const QString& wordText();
    static const QString& flickText();

    // Read once and kept for the process, in design units.
    static const QPainterPath& word();
    static const QPainterPath& flick();
    static const QRectF& inkBounds();

    // A design-unit path fitted into the rectangle: the ink's centre on the
    // rectangle's centre, scaled alike both ways so that 10 units of margin
    // stay around the ink.
    static QPainterPath fitted(const QPainterPath& path, const QRectF& inkBounds, const QRectF& rect);

    // The first `fraction` of the path's length, as polylines.
    static QList<QPolygonF> trimmed(const QPainterPath& path, double fraction);
};
