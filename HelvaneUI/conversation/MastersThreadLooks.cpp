/*
 * Supplies the colours, fonts, fold motion and symbol names that the header only declares. Each
 * getter builds its value anew from fixed numbers and keeps no state, so the order of calls
 * doesn't matter. Fonts go through Fonts::font and symbols through symbolName, so a change in
 * either helper reaches all the looks here that use it.
 */
#include "HelvaneUI/conversation/MastersThreadLooks.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/SymbolName.h"

// Faint white rather than a solid grey, so whatever lies behind still tints the surface.
QColor MastersThreadLooks::threadFill() {
    return QColor::fromRgbF(1, 1, 1, 0.045f);
}

QColor MastersThreadLooks::hairline() {
    return QColor::fromRgbF(1, 1, 1, 0.08f);
}

// The same amber that masterstexts::tint gives a counter; the two are written separately, so
// changing one leaves the other as it was.
QColor MastersThreadLooks::costInk() {
    return QColor(255, 179, 64);
}

// Opaque, unlike the other fills here, and paired with the black ink below: change one and the
// other must still be readable against it.
QColor MastersThreadLooks::primaryAnswerFill() {
    return QColor(255, 255, 255);
}

QColor MastersThreadLooks::primaryAnswerInk() {
    return QColor(0, 0, 0);
}

QColor MastersThreadLooks::answerFill() {
    return QColor::fromRgbF(1, 1, 1, 0.09f);
}

QFont MastersThreadLooks::headerFont() {
    return Fonts::font(12, QFont::DemiBold);
}

QFont MastersThreadLooks::countFont() {
    return Fonts::font(10.5);
}

QFont MastersThreadLooks::trustFont() {
    return Fonts::font(11);
}

QFont MastersThreadLooks::sharingFont() {
    return Fonts::font(11, QFont::DemiBold);
}

QFont MastersThreadLooks::emptyFont() {
    return Fonts::font(12);
}

QFont MastersThreadLooks::cardTitleFont() {
    return Fonts::font(11.5, QFont::DemiBold);
}

QFont MastersThreadLooks::whenFont() {
    return Fonts::font(10.5);
}

QFont MastersThreadLooks::sentFont() {
    return Fonts::font(11);
}

QFont MastersThreadLooks::answerFont() {
    return Fonts::font(11, QFont::DemiBold);
}

QFont MastersThreadLooks::earlierFont() {
    return Fonts::font(11, QFont::DemiBold);
}

QFont MastersThreadLooks::dayFont() {
    return Fonts::font(10, QFont::Medium);
}

QFont MastersThreadLooks::speakerFont() {
    return Fonts::font(11, QFont::DemiBold);
}

QFont MastersThreadLooks::verbFont() {
    return Fonts::font(10, QFont::DemiBold);
}

QFont MastersThreadLooks::timeFont() {
    return Fonts::font(10);
}

QFont MastersThreadLooks::textFont() {
    return Fonts::font(12);
}

QFont MastersThreadLooks::foldFont() {
    return Fonts::font(10.5, QFont::DemiBold);
}

QFont MastersThreadLooks::costFont() {
    return Fonts::font(10.5, QFont::Medium);
}

// Head and snippet share the size 11.5 and differ in weight alone, so a change of size belongs in
// both.
QFont MastersThreadLooks::pulseHeadFont() {
    return Fonts::font(11.5, QFont::DemiBold);
}

QFont MastersThreadLooks::pulseSnippetFont() {
    return Fonts::font(11.5);
}

QFont MastersThreadLooks::pulseProjectFont() {
    return Fonts::font(10.5);
}

// The smallest size in the set, one below the 10 of the day, verb and time fonts.
QFont MastersThreadLooks::pulseChevronFont() {
    return Fonts::font(9, QFont::DemiBold);
}

// The duration is in seconds, not milliseconds.
Motion MastersThreadLooks::foldMotion() {
    return Motion::easeOut(0.18);
}

// The names are dotted symbol names and must be spelled exactly; they are passed through
// symbolName, not handed to the view as written here.
QString MastersThreadLooks::threadSymbol() {
    return symbolName("bubble.left.and.bubble.right");
}

QString MastersThreadLooks::trustSymbol() {
    return symbolName("lock.shield");
}

QString MastersThreadLooks::sentSymbol() {
    return symbolName("checkmark.circle");
}

QString MastersThreadLooks::agreeSymbol() {
    return symbolName("checkmark");
}

QString MastersThreadLooks::declineSymbol() {
    return symbolName("xmark");
}

QString MastersThreadLooks::draftSymbol() {
    return symbolName("text.bubble");
}

QString MastersThreadLooks::earlierSymbol() {
    return symbolName("arrow.up");
}

QString MastersThreadLooks::costSymbol() {
    return symbolName("creditcard");
}

QString MastersThreadLooks::chevronSymbol() {
    return symbolName("chevron.right");
}
