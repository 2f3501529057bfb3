/*
 * Supplies QML with the shared dark look. Each colour and the spring is a function-local static,
 * built on the first call and returned by value, so a caller that alters its copy changes nothing
 * for others. The button, card, pill and mark looks depend on arguments, so each call asks their
 * own types for them.
 */
#include "Cuewell/settings/views/Look.h"

#include "HelvaneUI/foundation/LookColour.h"

using lookcolour::white;

QColor Look::window() {
    static const QColor color(12, 12, 14);
    return color;
}

QColor Look::card() {
    static const QColor color(23, 23, 27);
    return color;
}

QColor Look::cardHi() {
    static const QColor color(30, 30, 35);
    return color;
}

QColor Look::stroke() {
    static const QColor color = white(0.08);
    return color;
}

QColor Look::text() {
    static const QColor color(242, 242, 245);
    return color;
}

QColor Look::soft() {
    static const QColor color(166, 166, 176);
    return color;
}

QColor Look::faint() {
    static const QColor color(110, 110, 120);
    return color;
}

QColor Look::good() {
    static const QColor color(90, 209, 154);
    return color;
}

QColor Look::warn() {
    static const QColor color(242, 176, 76);
    return color;
}

QColor Look::bad() {
    static const QColor color(240, 114, 114);
    return color;
}

QColor Look::pearlTop() {
    static const QColor color(255, 255, 255);
    return color;
}

QColor Look::pearlBottom() {
    static const QColor color(220, 228, 242);
    return color;
}

Motion Look::spring() {
    static const Motion motion = Motion::spring(0.42, 0.86);
    return motion;
}

AppButtonLook Look::button(int style, bool pressed, bool enabled) {
    // QML passes the style as a plain number, and the cast does not check it: callers must pass a
    // value of AppButtonKinds::Style.
    return AppButtonLook::of(AppButtonKinds::Style(style), pressed, enabled);
}

AppCardLook Look::cardLook(bool highlighted) {
    return AppCardLook::of(highlighted);
}

AppPillLook Look::pill(const QColor& color) {
    return AppPillLook::of(color);
}

AppMarkLook Look::mark(double side) {
    return AppMarkLook::of(side);
}
