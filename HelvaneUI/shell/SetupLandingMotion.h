#pragma once

#include <QRectF>

// The path of a setup panel landing in the notch: it shrinks to a 26 by 26
// dot while travelling to a point under the notch, bounces once and rises
// into the notch as a 2 by 2 dot. A pure function of progress, so a host
// animates any window along it at the rate and duration it likes.
//
// Geometry is in screen coordinates with y growing upwards: a rectangle's
// y() is its lowest edge and the screen's top edge is screen.y() +
// screen.height().
class SetupLandingMotion {
public:
    SetupLandingMotion() = delete;

    // The panel's frame at progress t (clamped to 0…1), from its starting
    // frame on the screen, with the notch centred on anchorX and reaching
    // notchDepth below the screen's top edge (a negative depth counts as 0).
    static QRectF frame(double t, const QRectF& start, const QRectF& screen, double anchorX, double notchDepth);

    // The frame in Qt's y-down screen coordinates, flipped within the screen
    // whose rectangle reads the same both ways (a QScreen's geometry): the
    // screen's top edge becomes its y(). The flip is its own inverse, so it
    // also turns a Qt start frame into the form frame() takes.
    static QRectF flipped(const QRectF& frame, const QRectF& screen);
};
