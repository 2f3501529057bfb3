/*
 * Computes the waveform's bar heights and total width from fixed formulas.
 */
#include "HelvaneUI/canvas/AudioTileLooks.h"

#include "HelvaneUI/foundation/Fonts.h"

#include <cmath>

double AudioTileLooks::barHeight(int index) {
    // Between 6 and 24 high: bar 0 is 6, bar 1 about 17.3.
    return 6 + 18 * std::abs(std::sin(0.7 * index) * std::cos(0.23 * index));
}

QVariantList AudioTileLooks::barHeights() {
    QVariantList heights;
    for (int index = 0; index < barCount; ++index) {
        heights.append(barHeight(index));
    }
    return heights;
}

double AudioTileLooks::waveformWidth() {
    // One gap fewer than bars: 36 × 2.5 + 35 × 2.5 = 177.5.
    return barCount * barWidth() + (barCount - 1) * barSpacing();
}

QFont AudioTileLooks::nameFont() {
    return Fonts::font(11.5);
}
