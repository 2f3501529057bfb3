/*
 * Picks the line of the drop glow from the frame map: a rim if dropEdge asks for one, else the
 * upside-down outline, else the strip's own. A size without area gives an empty path.
 */
#include "Cuewell/prompter/views/PanelShapes.h"

#include "Cuewell/prompter/views/PanelKinds.h"
#include "Cuewell/prompter/views/StripShape.h"

QPainterPath PanelShapes::dropPath(QSizeF size, const QVariantMap& frame) {
    if (size.width() <= 0 || size.height() <= 0) {
        return {};
    }
    const QRectF rect(QPointF(0, 0), size);
    const auto edge = PanelKinds::DropEdge(frame.value(QStringLiteral("dropEdge")).toInt());
    // A rim edge carries its own upside-down form, so the upsideDown key counts only for an
    // outline.
    if (edge != PanelKinds::DropEdge::Outline) {
        return StripShape::rim(rect, edge == PanelKinds::DropEdge::RimUpsideDown);
    }
    if (frame.value(QStringLiteral("upsideDown")).toBool()) {
        return StripShape::upsideDown(rect);
    }
    const StripShape strip{
        frame.value(QStringLiteral("stripLeft")).toDouble(), frame.value(QStringLiteral("stripRight")).toDouble(),
        frame.value(QStringLiteral("stripIsland")).toBool(), frame.value(QStringLiteral("stripRound")).toDouble()};
    return strip.path(rect);
}
