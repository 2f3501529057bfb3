/*
 * Builds the fonts, colours and motion that the page's QML reads as constants; the capsule fill
 * alone depends on the palette passed in.
 */
#include "HelvaneUI/shell/ChatLooks.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/LookColour.h"
#include "HelvaneUI/foundation/ShellMotion.h"

QFont ChatLooks::noteFont() {
    return Fonts::font(12.5, QFont::Normal);
}

QFont ChatLooks::earlierFont() {
    return Fonts::font(11, QFont::DemiBold);
}

QColor ChatLooks::capsuleFill(const Palette& palette) {
    // The test is equality with the whole dark palette, so any other palette, even a dark one
    // differing in one colour, gets the black tint.
    return palette == Palette::dark() ? lookcolour::white(0.06) : lookcolour::withOpacity(Qt::black, 0.07);
}

QFont ChatLooks::chipFont() {
    return Fonts::font(11.5, QFont::Medium);
}

QFont ChatLooks::pillFont() {
    return Fonts::font(11, QFont::DemiBold);
}

QColor ChatLooks::pillFill() {
    return QColor::fromRgbF(0.2f, 0.2f, 0.2f);
}

QColor ChatLooks::pillInk() {
    return Palette::dark().primary;
}

QColor ChatLooks::pillShadow() {
    return QColor::fromRgbF(0, 0, 0, 0.4f);
}

Motion ChatLooks::canvasMotion() {
    return ShellMotion::canvas();
}
