/*
 * Builds the fonts and colours of the health block on each call and passes its fixed texts through
 * from healthcontent, so the wording has one source.
 */
#include "HealthBlockLooks.h"

#include "HelvaneUI/canvas/HealthContent.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/LookColour.h"

QFont HealthBlockLooks::checkingFont() {
    return Fonts::font(12);
}

QFont HealthBlockLooks::summaryFont() {
    return Fonts::font(13.5, QFont::DemiBold);
}

QFont HealthBlockLooks::areaFont() {
    QFont font = Fonts::font(9, QFont::Bold);
    // Absolute spacing is in pixels, not a share of the letter width, so it stays at half a pixel
    // if the font size above is changed.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    return font;
}

QFont HealthBlockLooks::titleFont() {
    return Fonts::font(12.5, QFont::DemiBold);
}

QFont HealthBlockLooks::causeFont() {
    return Fonts::font(11.5);
}

QFont HealthBlockLooks::effectFont() {
    return Fonts::font(11);
}

QFont HealthBlockLooks::fixFont() {
    return Fonts::font(11.5, QFont::Medium);
}

QColor HealthBlockLooks::cardFill() {
    return lookcolour::white(0.045);
}

QColor HealthBlockLooks::fixFill() {
    // Lies under the black fixInk of the header, so the two should change together.
    return lookcolour::white(0.92);
}

QString HealthBlockLooks::checkingText() {
    return healthcontent::checkingText();
}

QString HealthBlockLooks::fixingText() {
    return healthcontent::fixingText();
}

QString HealthBlockLooks::checkAgainText() {
    return healthcontent::checkAgainText();
}
