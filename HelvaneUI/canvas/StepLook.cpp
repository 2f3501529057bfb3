/*
 * Derives the look of each step's row, one per item in the same order. The effective state is
 * settled first, and the colour, marker, inner mark and quiet text all follow from that one
 * string. The connector also depends on whether another row comes next.
 */
#include "StepLook.h"

#include "HelvaneUI/canvas/CanvasPalette.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/SymbolName.h"

QFont StepLook::textFont() {
    return Fonts::font(12.5);
}

// An explicit state wins over the done flag: "failed" with done set stays "failed".
QString StepLook::effectiveState(const CanvasItem& item) {
    if (item.state) {
        return *item.state;
    }
    return item.done.value_or(false) ? QStringLiteral("done") : QStringLiteral("waiting");
}

namespace {

bool finished(const QString& state) {
    return state == QLatin1String("done") || state == QLatin1String("ok");
}

QColor doneConnector() {
    QColor green(74, 222, 128);
    green.setAlphaF(0.5F);
    return green;
}

// Reads look.state, so that must be set before the call. A state it doesn't know gets the dot at
// 8, while "waiting" gets it at 4.
void markStep(StepLook& look) {
    const QString& state = look.state;
    if (state == QLatin1String("working")) {
        look.spinner = true;
        return;
    }
    if (finished(state)) {
        look.symbol = symbolName("checkmark");
        look.symbolSize = 8;
    } else if (state == QLatin1String("failed")) {
        look.symbol = symbolName("xmark");
        look.symbolSize = 8;
    } else {
        look.symbol = symbolName("circle.fill");
        look.symbolSize = state == QLatin1String("waiting") ? 4 : 8;
    }
}

}  // namespace

QList<StepLook> StepLook::of(const std::vector<CanvasItem>& items) {
    QList<StepLook> looks;
    for (size_t index = 0; index < items.size(); ++index) {
        StepLook look;
        look.text = items[index].text;
        look.state = effectiveState(items[index]);
        look.colour = CanvasPalette::color(look.state);
        look.markerFill = look.colour;
        // Multiplying keeps a translucent colour's own opacity in play: 0.5 gives 0.09.
        look.markerFill.setAlphaF(look.colour.alphaF() * float(markerOpacity));
        markStep(look);
        look.quietText = look.state == QLatin1String("waiting");
        if (index + 1 < items.size()) {
            // The connector takes the state of the step above it, not of the one it leads to.
            look.connector = finished(look.state) ? doneConnector() : QColor::fromRgbF(1, 1, 1, 0.12F);
        }
        looks << look;
    }
    return looks;
}
