/*
 * Supplies the look table's heading, symbol names and fonts: the heading comes from networktexts,
 * symbols pass through symbolName and fonts through Fonts. The methods take no input and use no
 * member state, so the sizes and weights written here are the place to change the diagram's type.
 */
#include "HelvaneUI/activity/NetworkLooks.h"

#include "HelvaneUI/activity/NetworkTexts.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/SymbolName.h"

QString NetworkLooks::heading() {
    return networktexts::heading();
}

QString NetworkLooks::headingSymbol() {
    return symbolName("point.3.connected.trianglepath.dotted");
}

QString NetworkLooks::helperSymbol() {
    return symbolName("cpu");
}

QFont NetworkLooks::headingFont() {
    return Fonts::font(12, QFont::DemiBold);
}

QFont NetworkLooks::timeFont() {
    return Fonts::font(10.5);
}

QFont NetworkLooks::initialFont() {
    return Fonts::font(10, QFont::Bold);
}

QFont NetworkLooks::nameFont() {
    return Fonts::font(11.5, QFont::Medium);
}

QFont NetworkLooks::captionFont() {
    return Fonts::font(10);
}

QFont NetworkLooks::senderFont() {
    return Fonts::font(11, QFont::DemiBold);
}

QFont NetworkLooks::kindFont() {
    return Fonts::font(10, QFont::Medium);
}

QFont NetworkLooks::messageFont() {
    return Fonts::font(11);
}
