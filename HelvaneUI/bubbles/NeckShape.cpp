/*
 * Computes the tapering neck from its two ends, their heights and the pinch, or nothing when there
 * is no neck to draw.
 */
#include "HelvaneUI/bubbles/NeckShape.h"

#include <algorithm>

namespace {

// Below this pinch the neck has let go.
constexpr double brokenPinch = 0.04;

}  // namespace

std::optional<NeckShape::Outline> NeckShape::outline() const {
    // Written as negated comparisons so that a NaN pinch or position also yields no outline.
    if (!(pinch > brokenPinch) || !(fromX > toX)) {
        return std::nullopt;
    }
    // With pinch 0.5, h0 20 and h1 10, the half-heights are 14 at the root, 6.75 at the droplet
    // and 2.6 for the control points.
    const double rootHalf = (0.4 + 0.6 * pinch) * h0;
    const double dropHalf = (0.35 + 0.65 * pinch) * h1;
    const double middle = (fromX + toX) / 2;
    const double waist = (0.08 + 0.72 * pinch * pinch) * std::min(h0, h1);
    return Outline{{fromX, y - rootHalf}, {middle, y - waist}, {toX, y - dropHalf},
                   {toX, y + dropHalf},   {middle, y + waist}, {fromX, y + rootHalf}};
}
