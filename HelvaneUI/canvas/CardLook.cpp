/*
 * Supplies a card's fonts and fills, and divides its header row between title and badge.
 * headerWidths takes off the padding, the dot and the gaps, then leaves the split to shareRow when
 * there is a badge.
 */
#include "CardLook.h"

#include "HelvaneUI/canvas/CanvasPalette.h"
#include "HelvaneUI/foundation/Fonts.h"

#include <algorithm>

QFont CardLook::titleFont() {
    return Fonts::font(12.5, QFont::DemiBold);
}

QFont CardLook::badgeFont() {
    return Fonts::font(10, QFont::DemiBold);
}

QFont CardLook::subtitleFont() {
    return Fonts::font(11.5);
}

QColor CardLook::fill() {
    return QColor::fromRgbF(1, 1, 1, 0.055F);
}

QColor CardLook::border() {
    return QColor::fromRgbF(1, 1, 1, 0.06F);
}

QColor CardLook::badgeFill() {
    return QColor::fromRgbF(1, 1, 1, 0.08F);
}

CardLook CardLook::of(const CanvasCard& card) {
    return {CanvasPalette::color(card.state), card.title, card.subtitle, card.badge};
}

std::pair<double, double> CardLook::headerWidths(double title, std::optional<double> badge, double width) {
    const double row = std::max(0.0, width - 2 * padding - dotSize);
    if (!badge) {
        return {std::clamp(title, 0.0, std::max(0.0, row - 2 * headerSpacing)), 0};
    }
    // A tile 150 wide leaves 124 after padding and dot, and 106 after three gaps. A title of 90
    // and a badge text of 30, padded to 42, do not fit; the badge is under half (53), so it keeps
    // 42 and the title gets 64.
    return shareRow(title, *badge + 2 * badgePaddingH, std::max(0.0, row - 3 * headerSpacing));
}

std::pair<double, double> CardLook::shareRow(double first, double second, double available) {
    if (first + second <= available) {
        return {first, second};
    }
    const double half = available / 2;
    if (second <= half) {
        return {available - second, second};
    }
    if (first <= half) {
        return {first, available - first};
    }
    return {half, half};
}
