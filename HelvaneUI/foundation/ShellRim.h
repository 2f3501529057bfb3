#pragma once

#include "HelvaneUI/foundation/ShellMetrics.h"

#include <QPainterPath>
#include <QRectF>

// The notch outline's sides and bottom as one open stroke (no top edge),
// lying exactly on a ShellShape of the same rectangle and values. Unlike the
// shape, the rim does not animate its values: a change applies at once.
struct ShellRim {
    double shoulder = ShellMetrics::shoulder;
    double corner = ShellMetrics::corner;

    QPainterPath path(const QRectF& rect) const;

    bool operator==(const ShellRim&) const = default;
};
