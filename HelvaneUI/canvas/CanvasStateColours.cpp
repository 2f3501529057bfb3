/*
 * Turns a loosely typed QML value into an optional word for the palette lookup.
 */
#include "CanvasStateColours.h"

#include "HelvaneUI/canvas/CanvasPalette.h"

QColor CanvasStateColours::color(const QVariant& word) {
    const bool present = word.isValid() && !word.isNull();
    return CanvasPalette::color(present ? std::optional<QString>(word.toString()) : std::nullopt);
}
