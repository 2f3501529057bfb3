#pragma once

#include <QPointF>

#include <optional>

// The liquid neck that joins a droplet to the notch's side while it swells
// out: two quadratic curves whose waist thins with the square of `pinch`,
// in the tray's canvas coordinates (the rectangle it is asked to fill plays
// no part). Empty once the pinch is nearly gone or the droplet's centre has
// not yet passed the root.
struct NeckShape {
    // The corners and control points of the outline, in drawing order: the
    // upper curve from the root to the droplet, a straight edge down, the
    // lower curve back to the root.
    struct Outline {
        QPointF rootTop;
        QPointF upperControl;
        QPointF dropTop;
        QPointF dropBottom;
        QPointF lowerControl;
        QPointF rootBottom;
        bool operator==(const Outline&) const = default;
    };

    double fromX = 0;
    double toX = 0;
    double y = 0;
    double h0 = 0;
    double h1 = 0;
    double pinch = 0;

    // The outline, or none when the neck draws nothing.
    std::optional<Outline> outline() const;
};
