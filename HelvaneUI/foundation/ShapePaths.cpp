/*
 * Builds rounded rectangles as painter paths and writes them out as SVG path text, an empty string
 * for a shape without area.
 */
#include "HelvaneUI/foundation/ShapePaths.h"

#include "HelvaneUI/foundation/SvgPathText.h"

#include <QPainterPath>

#include <algorithm>

namespace {

QPainterPath rounded(const QRectF& rect, double radius) {
    QPainterPath path;
    const double r = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2);
    path.addRoundedRect(rect, r, r);
    return path;
}

}  // namespace

QString ShapePaths::roundedRect(double width, double height, double radius) {
    if (width <= 0 || height <= 0) {
        return {};
    }
    return svgPathText(rounded(QRectF(0, 0, width, height), radius));
}

QString ShapePaths::innerBorder(double width, double height, double radius, double lineWidth) {
    // The border's two sides meet or overlap here, leaving no hole, so the whole shape is filled.
    if (width <= 2 * lineWidth || height <= 2 * lineWidth) {
        return roundedRect(width, height, radius);
    }
    QPainterPath band = rounded(QRectF(0, 0, width, height), radius);
    // Radius 8 with a line of 1 gives an inner radius of 7, keeping the band even round the
    // corners; a negative result is clamped to 0.
    band.addPath(
        rounded(QRectF(lineWidth, lineWidth, width - 2 * lineWidth, height - 2 * lineWidth), radius - lineWidth));
    return svgPathText(band);
}
