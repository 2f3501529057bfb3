#include "ActivityBlockLooks.h"

#include "HelvaneUI/canvas/ActivityContent.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/LookColour.h"

QFont ActivityBlockLooks::messageFont() {
    return Fonts::font(12);
}

QFont ActivityBlockLooks::timeFont() {
    return Fonts::tabular(10.5, QFont::Medium);
}

QFont ActivityBlockLooks::titleFont() {
    return Fonts::font(12, QFont::Medium);
}

QFont ActivityBlockLooks::failedFont() {
    return Fonts::font(9.5, QFont::Bold);
}

QFont ActivityBlockLooks::detailFont() {
    return Fonts::font(11);
}

QColor ActivityBlockLooks::lineFill() {
    return lookcolour::white(0.08);
}

QString ActivityBlockLooks::readingText() {
    return activitycontent::readingText();
}

QString ActivityBlockLooks::emptyText() {
    return activitycontent::emptyText();
}

QString ActivityBlockLooks::failedText() {
    return activitycontent::failedText();
}

QColor ActivityBlockLooks::markFill(const QColor& colour) {
    // The fixed colours are opaque but for "anything else", white at 55 %:
    // its circle takes 16 % of that.
    return lookcolour::withOpacity(colour, colour.alphaF() * 0.16);
}
