/*
 * Computes the colours of message chips and bubbles and builds the fonts around them; nothing here
 * keeps state.
 */
#include "MastersLooks.h"

#include "HelvaneUI/foundation/Fonts.h"

QColor MastersLooks::typeColor(const QString& type) {
    if (type == QStringLiteral("accept")) {
        return {74, 222, 128};
    }
    if (type == QStringLiteral("decline")) {
        return {255, 105, 97};
    }
    if (type == QStringLiteral("counter")) {
        return {255, 179, 64};
    }
    if (type == QStringLiteral("proposal")) {
        return {110, 168, 254};
    }
    return QColor::fromRgbF(1, 1, 1, 0.4F);
}

// Scales the chip colour's own alpha instead of replacing it. The opaque "accept" green ends at
// 0.14, while the white of an unknown type, already at 0.4, ends at 0.4 × 0.14 = 0.056.
QColor MastersLooks::chipFill(const QString& type) {
    QColor fill = typeColor(type);
    fill.setAlphaF(fill.alphaF() * 0.14F);
    return fill;
}

QColor MastersLooks::bubbleFill(bool outgoing) {
    return QColor::fromRgbF(1, 1, 1, outgoing ? 0.08F : 0.05F);
}

QFont MastersLooks::readingFont() {
    return Fonts::font(12);
}

QFont MastersLooks::senderFont() {
    return Fonts::font(10.5, QFont::DemiBold);
}

QFont MastersLooks::chipFont() {
    return Fonts::font(9.5, QFont::Bold);
}

QFont MastersLooks::costFont() {
    return Fonts::font(10, QFont::Medium);
}

QFont MastersLooks::textFont() {
    return Fonts::font(12);
}
