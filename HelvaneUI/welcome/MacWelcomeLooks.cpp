/*
 * Supplies the colours and the box size that need other headers, which keeps those includes out of
 * MacWelcomeLooks.h, and picks palette colours by tint number.
 */
#include "HelvaneUI/welcome/MacWelcomeLooks.h"

#include "HelvaneUI/foundation/HexColor.h"
#include "HelvaneUI/welcome/NotchIntroductionModel.h"
#include "HelvaneUI/welcome/WelcomeTexts.h"

QSizeF MacWelcomeLooks::boxSize() {
    // Taken from the introduction model, so the box has a single size to change.
    return NotchIntroductionModel::boxSize;
}

QColor MacWelcomeLooks::boxFill() {
    return hexColor(0xFFFFFF, 0.04);
}

QColor MacWelcomeLooks::boxBorder() {
    return hexColor(0xFFFFFF, 0.13);
}

QColor MacWelcomeLooks::menuLine() {
    return hexColor(0xFFFFFF, 0.09);
}

QColor MacWelcomeLooks::handColour() {
    return hexColor(0xFFFFFF, 0.8);
}

QColor MacWelcomeLooks::switchOff() {
    return hexColor(0xFFFFFF, 0.16);
}

QColor MacWelcomeLooks::knobShadow() {
    return hexColor(0x000000, 0.25);
}

QString MacWelcomeLooks::switchValue(bool isOn) {
    return welcometexts::switchValue(isOn);
}

QColor MacWelcomeLooks::hairline() {
    return hexColor(0xFFFFFF, 0.06);
}

// The tint arrives as a plain int from QML; a number outside the enum, such as 9, falls through
// the switch and gets the secondary colour.
QColor MacWelcomeLooks::tint(const Palette& palette, int tint) {
    switch (Tint(tint)) {
    case Tint::Primary:
        return palette.primary;
    case Tint::Secondary:
        return palette.secondary;
    case Tint::Muted:
        return palette.muted;
    case Tint::Success:
        return palette.success;
    case Tint::Warning:
        return palette.warning;
    case Tint::Error:
        return palette.error;
    }
    return palette.secondary;
}
