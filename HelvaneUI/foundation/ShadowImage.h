#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QSizeF>

// A soft shadow as a picture: a rounded rectangle of the given size filled
// with `color`, blurred with a Gaussian whose standard deviation is half the
// shadow's radius (the way the looks' radii are meant). The picture has a
// margin of `margin(radius)` on every side, where the blur fades out.
struct ShadowImage {
    static double margin(double blurRadius);
    // `scale` is the device pixel ratio; the picture carries it.
    static QImage render(QSizeF shape, double cornerRadius, const QColor& color, double blurRadius, double scale);
    // The same for any shape drawn in a box of the size `area`: the path
    // filled, blurred, in a picture with the margin around the box.
    static QImage render(const QPainterPath& shape, QSizeF area, const QColor& color, double blurRadius, double scale);
};
