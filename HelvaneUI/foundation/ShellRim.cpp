#include "HelvaneUI/foundation/ShellRim.h"

#include "HelvaneUI/foundation/ShellShape.h"

// The shape's own sides, so the two always coincide; the rim runs from the
// top-left corner round to the top-right one.
QPainterPath ShellRim::path(const QRectF& rect) const {
    return ShellShape{shoulder, corner}.sides(rect).toReversed();
}
