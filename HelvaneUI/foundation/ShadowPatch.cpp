#include "HelvaneUI/foundation/ShadowPatch.h"

#include "HelvaneUI/foundation/ShadowImage.h"

#include <algorithm>
#include <cmath>

namespace {

// A band a few units wide keeps linear sampling at its centre clear of the
// corners' curve on every pixel density.
constexpr double bandWidth = 4;

ShadowPatch::Axis axisOf(double length, double corner, double margin, double scale, double& blurredLength) {
    const double shortest = std::ceil(2 * (corner + margin) + bandWidth);
    blurredLength = std::min(length, shortest);
    ShadowPatch::Axis axis;
    axis.pictureLength = blurredLength + 2 * margin;
    const double drawnLength = length + 2 * margin;
    const double halfPixel = 0.5 / scale;
    const double before = axis.pictureLength / 2 - halfPixel;
    const double after = axis.pictureLength / 2 + halfPixel;
    axis.source = {0, before, after, axis.pictureLength};
    axis.target = {0, before, drawnLength - (axis.pictureLength - after), drawnLength};
    return axis;
}

}  // namespace

ShadowPatch ShadowPatch::plan(QSizeF shape, double cornerRadius, double blurRadius, double scale) {
    const double margin = ShadowImage::margin(blurRadius);
    // The rounded rectangle never curves more than half its shorter side.
    const double corner = std::clamp(cornerRadius, 0.0, std::min(shape.width(), shape.height()) / 2);
    ShadowPatch patch;
    double width = 0;
    double height = 0;
    patch.across = axisOf(shape.width(), corner, margin, scale, width);
    patch.down = axisOf(shape.height(), corner, margin, scale, height);
    patch.blurred = QSizeF(width, height);
    patch.corner = corner;
    return patch;
}
