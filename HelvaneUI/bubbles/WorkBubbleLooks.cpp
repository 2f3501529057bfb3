#include "HelvaneUI/bubbles/WorkBubbleLooks.h"

#include "HelvaneUI/bubbles/WorkBubble.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/LookColour.h"
#include "HelvaneUI/foundation/ShellMotion.h"
#include "HelvaneUI/foundation/SymbolName.h"

QString WorkBubbleLooks::title() {
    return WorkBubble::title();
}

QString WorkBubbleLooks::emptyText() {
    return WorkBubble::emptyText();
}

QString WorkBubbleLooks::closeHelp() {
    return WorkBubble::closeHelp();
}

QString WorkBubbleLooks::putAwayHelp() {
    return WorkBubble::putAwayHelp();
}

QString WorkBubbleLooks::stopLabel() {
    return WorkBubble::stopLabel();
}

QString WorkBubbleLooks::closeSymbol() {
    return symbolName("xmark");
}

QFont WorkBubbleLooks::countFont() {
    return Fonts::tabular(16, QFont::DemiBold);
}

QFont WorkBubbleLooks::titleFont() {
    return Fonts::font(13, QFont::DemiBold);
}

QFont WorkBubbleLooks::headerCountFont() {
    return Fonts::font(11);
}

QFont WorkBubbleLooks::emptyFont() {
    return Fonts::font(12);
}

QFont WorkBubbleLooks::groupFont() {
    QFont font = Fonts::font(9.5, QFont::DemiBold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    return font;
}

QFont WorkBubbleLooks::cardTitleFont() {
    return Fonts::font(11, QFont::DemiBold);
}

QFont WorkBubbleLooks::amountFont() {
    return Fonts::tabular(9.5, QFont::Medium);
}

QFont WorkBubbleLooks::statusFont() {
    return Fonts::font(9.5);
}

QFont WorkBubbleLooks::stopFont() {
    return Fonts::font(9.5, QFont::DemiBold);
}

QColor WorkBubbleLooks::ring() {
    return lookcolour::white(0.1);
}

QColor WorkBubbleLooks::cardFill() {
    return lookcolour::white(0.055);
}

QColor WorkBubbleLooks::barTrack() {
    return lookcolour::white(0.09);
}

QColor WorkBubbleLooks::putAwayFill() {
    return lookcolour::white(0.07);
}

Motion WorkBubbleLooks::leave() {
    return ShellMotion::canvas();
}
