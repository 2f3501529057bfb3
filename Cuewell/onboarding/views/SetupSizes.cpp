/*
 * Builds the colours and the motion that the class can't keep as plain numbers; the second number
 * given to hexColor() is the opacity.
 */
#include "Cuewell/onboarding/views/SetupSizes.h"

#include "HelvaneUI/foundation/HexColor.h"

QColor SetupSizes::hairline() {
    return hexColor(0xFFFFFF, 0.06);
}

QColor SetupSizes::glow() {
    return QColor(200, 216, 246);
}

Motion SetupSizes::breath() {
    return Motion::easeInOut(2.4);
}

QColor SetupSizes::symbolDisc() {
    return hexColor(0xFFFFFF, 0.07);
}

QColor SetupSizes::fieldFill() {
    return hexColor(0x000000, 0.35);
}
