/*
 * Reads an optional word as a canvas state and picks its fixed colour; a missing word and an
 * unrecognised one both end as no state.
 */
#include "CanvasPalette.h"

#include "HelvaneKit/canvas/CanvasState.h"

namespace CanvasPalette {

QColor color(const std::optional<QString>& word) {
    const std::optional<CanvasState> state = word ? CanvasStates::fromRawValue(*word) : std::nullopt;
    if (!state)
        return QColor::fromRgbF(1, 1, 1, 0.35F);
    switch (*state) {
    case CanvasState::ok:
    case CanvasState::done:
        return QColor(74, 222, 128);
    case CanvasState::working:
        return QColor(110, 168, 254);
    case CanvasState::failed:
        return QColor(255, 105, 97);
    case CanvasState::attention:
        return QColor(255, 179, 64);
    // Waiting falls through to the last return, which must stay the same white as the early return
    // for no state.
    case CanvasState::waiting:
        break;
    }
    return QColor::fromRgbF(1, 1, 1, 0.35F);
}

}  // namespace CanvasPalette
