#pragma once

#include <QSizeF>

#include <array>

// How a soft shadow of any size is drawn from one small blurred picture.
// Far enough from the corners, a blurred rounded rectangle is the same along
// a whole row or column, so the picture is blurred for a shape just wide (or
// tall) enough to hold such a band, and the band is stretched to the shape's
// real size. A shape too small for the band on an axis is blurred at its
// real size on that axis. The picture then depends on the size only while
// the shape is small: growing, shrinking and animated resizes of ordinary
// shapes reuse it without blurring again.
struct ShadowPatch {
    // One axis: where the picture's band sits and how it maps onto the
    // target. Positions are logical units from the picture's outer edge
    // (the blur's margin included); `source` are the picture's positions
    // at the four grid lines (the middle two one device pixel apart, at the
    // band's centre), `target` where they land on the drawn shadow.
    struct Axis {
        double pictureLength = 0;
        std::array<double, 4> source{};
        std::array<double, 4> target{};
    };

    // The shape size the picture is blurred for, and its corner radius (the
    // asked one, kept within half the shape's shorter side).
    QSizeF blurred;
    double corner = 0;
    Axis across;
    Axis down;

    // `scale` is the device pixel ratio the picture is drawn at.
    static ShadowPatch plan(QSizeF shape, double cornerRadius, double blurRadius, double scale);
};
