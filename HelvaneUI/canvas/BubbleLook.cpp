/*
 * Maps a bubble's tone word to its colours and symbol, and its tail to the point it pops in from.
 * The outline is the accent colour itself at a lower opacity, so the two change together.
 */
#include "BubbleLook.h"

#include "HelvaneUI/foundation/SymbolName.h"

namespace {

// Takes the colour by value, so the caller's accent stays opaque.
QColor withAlpha(QColor colour, double alpha) {
    colour.setAlphaF(float(alpha));
    return colour;
}

constexpr double outlineAlpha = 0.35;

}  // namespace

BubbleLook BubbleLook::ofTone(const QString& tone) {
    const QColor blue(110, 168, 254);
    if (tone == QLatin1String("idea")) {
        const QColor yellow(255, 209, 102);
        return {yellow, symbolName("lightbulb.fill"), withAlpha(yellow, outlineAlpha)};
    }
    if (tone == QLatin1String("warning")) {
        const QColor amber(255, 179, 64);
        return {amber, symbolName("exclamationmark.triangle.fill"), withAlpha(amber, outlineAlpha)};
    }
    if (tone == QLatin1String("success")) {
        const QColor green(74, 222, 128);
        return {green, symbolName("checkmark.seal.fill"), withAlpha(green, outlineAlpha)};
    }
    if (tone == QLatin1String("answer")) {
        // A fully transparent outline hides it while the look keeps the same fields as the other
        // tones.
        return {blue, QString(), withAlpha(blue, 0)};
    }
    return {blue, QString(), withAlpha(blue, outlineAlpha)};
}

double BubbleLook::popAnchor(BubbleTail tail) {
    switch (tail) {
    case BubbleTail::trailing:
        return 1;
    case BubbleTail::top:
        return 0.5;
    case BubbleTail::leading:
    case BubbleTail::none:
        // A bubble without a tail pops in from the left, as one with a leading tail does.
        break;
    }
    return 0;
}

QColor BubbleLook::fill() {
    return QColor::fromRgbF(1, 1, 1, 0.085F);
}

Motion BubbleLook::pop() {
    return Motion::spring(0.34, 0.72);
}
