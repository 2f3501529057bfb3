#include "Cuewell/prompter/views/PanelShapes.h"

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
