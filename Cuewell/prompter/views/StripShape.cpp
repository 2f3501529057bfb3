/*
 * Builds the strip's outline by first cutting the rectangle at both ends, then filling it with a
 * rounded rectangle or the notch silhouette. The static outlines for a docked panel take the
 * rectangle uncut.
 */
#include "Cuewell/prompter/views/StripShape.h"

#include "HelvaneUI/foundation/ShellRim.h"
#include "HelvaneUI/foundation/ShellShape.h"

#include <QTransform>

#include <algorithm>

namespace {

// A half turn about the centre of `rect`: in a 100 by 40 rectangle at the origin, (10, 0) lands on
// (90, 40).
QPainterPath turned(const QPainterPath& path, const QRectF& rect) {
    const QPointF centre = rect.center();
    QTransform turn;
    turn.translate(centre.x(), centre.y());
    turn.rotate(180);
    turn.translate(-centre.x(), -centre.y());
    return turn.map(path);
}

}  // namespace

QRectF StripShape::working(const QRectF& rect) const {
    // Cuts of 100 and 180 from a width of 300 leave 20, which is raised to 40; the outline then
    // reaches past the right cut.
    const double width = std::max(rect.width() - left - right, narrowest);
    return QRectF(rect.left() + left, rect.top(), width, rect.height());
}

QPainterPath StripShape::path(const QRectF& rect) const {
    const QRectF area = working(rect);
    if (island) {
        const double radius = std::min(area.height() / 2, round);
        QPainterPath rounded;
        rounded.addRoundedRect(area, radius, radius);
        return rounded;
    }
    return ShellShape{shoulder, corner}.path(area);
}

QPainterPath StripShape::upsideDown(const QRectF& rect) {
    return turned(ShellShape{shoulder, corner}.path(rect), rect);
}

QPainterPath StripShape::rim(const QRectF& rect, bool upsideDown) {
    const QPainterPath sides = ShellRim{shoulder, corner}.path(rect);
    return upsideDown ? turned(sides, rect) : sides;
}
