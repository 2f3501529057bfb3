/*
 * Supplies the phone kit's fixed colours as opaque hex values or tints made by lookcolour::white,
 * and fits a circle into a frame.
 */
#include "HelvaneUI/phone/PhoneTokens.h"

#include "HelvaneUI/foundation/HexColor.h"
#include "HelvaneUI/foundation/LookColour.h"

#include <algorithm>

QColor PhoneTokens::rowFill() {
    return hexColor(0x1C1C1E, 1);
}

QColor PhoneTokens::separator() {
    return lookcolour::white(0.09);
}

QColor PhoneTokens::blue() {
    return hexColor(0x0A84FF, 1);
}

QColor PhoneTokens::glassTop() {
    return hexColor(0x2E2E31, 1);
}

QColor PhoneTokens::glassBottom() {
    return hexColor(0x232326, 1);
}

QColor PhoneTokens::glassStrokeTop() {
    return lookcolour::white(0.22);
}

QColor PhoneTokens::glassStrokeBottom() {
    return lookcolour::white(0.05);
}

QColor PhoneTokens::chevronColor() {
    return lookcolour::white(0.28);
}

// A 40 by 30 frame gives 30; a negative width or height gives 0, never a negative side.
double PhoneTokens::circleSide(double width, double height) {
    return std::max(0.0, std::min(width, height));
}
