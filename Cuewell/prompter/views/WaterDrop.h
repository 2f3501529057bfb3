#pragma once

#include "HelvaneUI/foundation/Motion.h"

#include <QList>
#include <QPointF>
#include <QRectF>

#include <optional>

// The see-through water around the pointer: a drop of three ellipses from
// its lagging tail to its head, blurred and cut at a threshold so they melt
// into one hole, rimmed by a faint white ring, joining the panel's bottom
// edge when it comes near.
struct WaterDrop {
    struct Blob {
        QPointF centre;
        double rx = 0;
        double ry = 0;
        bool operator==(const Blob&) const = default;
    };

    // The thresholds at which the blurred shapes turn solid: the rim's is
    // lower, so a thin ring stays around the hole.
    static constexpr double rimEdge = 0.46;
    static constexpr double holeEdge = 0.5;
    static constexpr double rimOpacity = 0.5;
    static constexpr double blur = 13;
    // The band under the panel the hole melts into: its top 4 points below
    // the bottom edge, 60 points high.
    static constexpr double bandGap = 4;
    static constexpr double bandHeight = 60;

    // Where the drop is drawn: the pointer, or where it last was.
    static QPointF point(const std::optional<QPointF>& at, QPointF last);
    // The remembered point after the pointer moved from `before` to `now`.
    static QPointF remember(const std::optional<QPointF>& before, const std::optional<QPointF>& now, QPointF last);
    // The head, middle and tail ellipses at a drop size from 0 to 1.
    static QList<Blob> blobs(QPointF head, QPointF tail, double size);
    // The band the hole joins, in the panel's coordinates.
    static QRectF band(double width, double height);

    // The drop follows the pointer on a quick spring, the tail on a slower
    // one; with reduced motion the hole jumps.
    static Motion headMotion(bool still);
    static Motion tailMotion(bool still);
};
