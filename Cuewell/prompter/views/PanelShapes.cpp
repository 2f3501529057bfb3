#include "Cuewell/prompter/views/PanelShapes.h"

#include "Cuewell/prompter/views/PanelKinds.h"
#include "Cuewell/prompter/views/StripShape.h"
#include "HelvaneUI/foundation/SvgPathText.h"

namespace {

bool drawable(double width, double height) {
    return width > 0 && height > 0;
}

}  // namespace

QString PanelShapes::strip(double width, double height, double left, double right, bool island, double round) {
    if (!drawable(width, height)) {
        return {};
    }
    return svgPathText(StripShape{left, right, island, round}.path(QRectF(0, 0, width, height)));
}

QString PanelShapes::upsideDown(double width, double height) {
    if (!drawable(width, height)) {
        return {};
    }
    return svgPathText(StripShape::upsideDown(QRectF(0, 0, width, height)));
}

QString PanelShapes::rim(double width, double height, bool upsideDown) {
    if (!drawable(width, height)) {
        return {};
    }
    return svgPathText(StripShape::rim(QRectF(0, 0, width, height), upsideDown));
}

QString PanelShapes::drop(double width, double height, const QVariantMap& frame) {
    if (!drawable(width, height)) {
        return {};
    }
    return svgPathText(dropPath(QSizeF(width, height), frame));
}

QPainterPath PanelShapes::dropPath(QSizeF size, const QVariantMap& frame) {
    const QRectF rect(QPointF(0, 0), size);
    const auto edge = PanelKinds::DropEdge(frame.value(QStringLiteral("dropEdge")).toInt());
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
