/*
 * Supplies the symbol names, fonts, motions and colours of the live deck to QML, each made on
 * request from the foundation helpers. Nothing here reads object state, so the methods are static
 * and can be called in any order; the one value kept between calls is the spring in `fold`.
 */
#include "HelvaneUI/activity/DeckLooks.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/ShellMotion.h"
#include "HelvaneUI/foundation/SymbolName.h"

#include <cmath>

QString DeckLooks::doneSymbol() {
    return symbolName("checkmark.circle.fill");
}

QString DeckLooks::failedSymbol() {
    return symbolName("xmark.circle.fill");
}

QString DeckLooks::unfoldSymbol() {
    return symbolName("chevron.up");
}

QString DeckLooks::foldSymbol() {
    return symbolName("chevron.down");
}

QString DeckLooks::noProviderSymbol() {
    return symbolName("gearshape.2");
}

QFont DeckLooks::pillFont() {
    return Fonts::font(11, QFont::Medium);
}

QFont DeckLooks::footerFont() {
    return Fonts::font(10.5, QFont::Medium);
}

QFont DeckLooks::titleFont() {
    return Fonts::font(12, QFont::DemiBold);
}

QFont DeckLooks::stageFont() {
    return Fonts::font(11);
}

QFont DeckLooks::whoFont() {
    return Fonts::font(10);
}

QFont DeckLooks::timeFont() {
    return Fonts::tabular(10);
}

QFont DeckLooks::actionFont() {
    return Fonts::font(10.5, QFont::DemiBold);
}

QFont DeckLooks::ringFont() {
    return Fonts::tabular(7.5, QFont::Bold);
}

QFont DeckLooks::chevronFont() {
    return Fonts::font(8.5, QFont::Bold);
}

Motion DeckLooks::fold() {
    // Built on the first call and reused, so a later change in what `ShellMotion::canvas()`
    // returns would not reach it. 0.5 / 255 is about 0.002.
    static const Motion motion = Motion::springStoppingAtTarget(ShellMotion::canvas(), 0.5 / 255);
    return motion;
}

Motion DeckLooks::stageFade() {
    return Motion::easeOut(0.2);
}

// The match is exact and case-sensitive. "secondary", an empty string and an unknown name all end
// at the secondary colour.
QColor DeckLooks::tone(const QString& field, const Palette& palette) {
    if (field == u"primary") {
        return palette.primary;
    }
    if (field == u"success") {
        return palette.success;
    }
    if (field == u"warning") {
        return palette.warning;
    }
    if (field == u"muted") {
        return palette.muted;
    }
    return palette.secondary;
}

double DeckLooks::pulseOpacity(double seconds, bool still) {
    if (still) {
        return 1;
    }
    constexpr double stepsASecond = 15;
    // Rounds the time down to a step: 1.05 s becomes floor(15.75) / 15 = 1 s, where the sine is
    // about 0.974 and the opacity about 0.986.
    const double t = std::floor(seconds * stepsASecond) / stepsASecond;
    return std::abs(std::sin(1.8 * t)) * 0.55 + 0.45;
}
