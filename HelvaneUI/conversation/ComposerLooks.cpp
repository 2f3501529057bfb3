/*
 * Builds the composer's fonts, symbols and clearing motion on request. The symbols are named here
 * and resolved through symbolName, and the fonts come from Fonts, so a change in either reaches
 * the composer without edits here.
 */
#include "HelvaneUI/conversation/ComposerLooks.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/SymbolName.h"

QString ComposerLooks::sendSymbol() {
    return symbolName("arrow.up");
}

QString ComposerLooks::warningSymbol() {
    return symbolName("exclamationmark.circle");
}

QFont ComposerLooks::lineFont() {
    return Fonts::font(11, QFont::Medium);
}

QFont ComposerLooks::chipFont() {
    return Fonts::font(11.5, QFont::Medium);
}

QString ComposerLooks::chevronSymbol() {
    return symbolName("chevron.up.chevron.down");
}

QFont ComposerLooks::pillFont() {
    // Equal to lineFont today, but kept apart so that the pill's text can change without altering
    // the composer's lines.
    return Fonts::font(11, QFont::Medium);
}

QString ComposerLooks::stackSymbol() {
    return symbolName("square.stack");
}

QString ComposerLooks::clearSymbol() {
    return symbolName("xmark");
}

Motion ComposerLooks::clearMotion() {
    return Motion::spring(0.2, 0.85);
}

QFont ComposerLooks::searchFont() {
    return Fonts::font(12.5);
}

QFont ComposerLooks::rowFont() {
    // The size of searchFont in a heavier weight.
    return Fonts::font(12.5, QFont::Medium);
}

QFont ComposerLooks::noteFont() {
    return Fonts::font(10.5);
}

QString ComposerLooks::checkSymbol() {
    return symbolName("checkmark");
}
