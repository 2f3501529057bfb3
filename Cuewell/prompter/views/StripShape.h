#pragma once

#include <QPainterPath>
#include <QRectF>

// The outline of the prompter's open strip: the notch silhouette, or on the
// floating island a rounded rectangle, narrowed by a cut from either end.
struct StripShape {
    // The notch silhouette's shoulder and bottom corner.
    static constexpr double shoulder = 14;
    static constexpr double corner = 24;
    // The narrowest the strip ever gets.
    static constexpr double narrowest = 40;

    double left = 0;
    double right = 0;
    bool island = false;
    double round = 28;

    // The rectangle the outline fills: `left` cut from the start, `right`
    // from the end, never narrower than `narrowest`, the full height.
    QRectF working(const QRectF& rect) const;
    QPainterPath path(const QRectF& rect) const;

    // The notch silhouette turned upside down, for a panel docked at the
    // bottom edge: its flares run along the bottom.
    static QPainterPath upsideDown(const QRectF& rect);
    // The notch rim (sides and bottom) as an open stroke, upright or upside
    // down.
    static QPainterPath rim(const QRectF& rect, bool upsideDown);

    bool operator==(const StripShape&) const = default;
};
