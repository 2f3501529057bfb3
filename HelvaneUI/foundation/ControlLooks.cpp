/*
 * Decides which symbols, highlights and handles menus and scroll bars show, and supplies the fixed
 * colours and fonts they and the tooltip are drawn with. Each answer comes from the arguments or
 * constants alone, so the calls need no order and share no state.
 */
#include "HelvaneUI/foundation/ControlLooks.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/LookColour.h"
#include "HelvaneUI/foundation/SymbolName.h"

#include <algorithm>

bool ControlLooks::opensContextMenu(int key, int modifiers) {
    // Qt adds the keypad flag for some keys, so it is dropped before the exact comparisons. Other
    // modifiers still count: Ctrl+Shift+F10 opens nothing.
    const auto held = Qt::KeyboardModifiers::fromInt(modifiers) & ~Qt::KeypadModifier;
    return (key == Qt::Key_Menu && held == Qt::NoModifier) || (key == Qt::Key_F10 && held == Qt::ShiftModifier);
}

bool ControlLooks::keepsSymbolColumn(const QStringList& symbols) {
    return std::any_of(symbols.begin(), symbols.end(), [](const QString& symbol) { return !symbol.isEmpty(); });
}

QString ControlLooks::checkmark() {
    return symbolName("checkmark");
}

QString ControlLooks::columnSymbol(const QString& symbol, bool choice) {
    return choice ? checkmark() : symbol;
}

QString ControlLooks::shownSymbol(const QString& symbol, bool choice, bool checked) {
    if (!choice) {
        return symbol;
    }
    // An unchecked choice draws nothing, while `columnSymbol` still reports the checkmark for it,
    // so its title keeps its place when the check comes or goes.
    return checked ? checkmark() : QString();
}

bool ControlLooks::menuItemLit(bool highlighted, bool byKeys, bool hovered, bool pointed) {
    return highlighted && (byKeys || !hovered || pointed);
}

bool ControlLooks::scrollBarShown(bool alwaysOn, double size, bool active, bool hovered, bool pointed, bool pressed) {
    if (alwaysOn) {
        return true;
    }
    // Pressing cancels the still pointer, so a held handle never vanishes. With size 0.4, active
    // and hovered but not pointed, the bar stays hidden until the pointer moves or presses; size 1
    // means that everything fits.
    const bool stillPointer = hovered && !pointed && !pressed;
    return size < 1 && active && !stillPointer;
}

QColor ControlLooks::menuFill() {
    return QColor::fromRgb(28, 28, 30);
}

QColor ControlLooks::menuStroke() {
    return lookcolour::white(0.12);
}

QFont ControlLooks::menuFont() {
    return Fonts::font(12.5);
}

QColor ControlLooks::menuText() {
    return lookcolour::white(0.92);
}

QColor ControlLooks::menuMuted() {
    return lookcolour::white(0.45);
}

QFont ControlLooks::menuSubtitleFont() {
    return Fonts::font(11);
}

QColor ControlLooks::menuSubtitle() {
    return lookcolour::white(0.62);
}

QColor ControlLooks::menuDestructive() {
    return QColor::fromRgb(255, 105, 97);
}

QColor ControlLooks::menuHighlight() {
    return lookcolour::white(0.1);
}

QColor ControlLooks::tipFill() {
    return QColor::fromRgb(38, 38, 41);
}

QColor ControlLooks::tipStroke() {
    return lookcolour::white(0.14);
}

QColor ControlLooks::tipText() {
    return lookcolour::white(0.92);
}

QFont ControlLooks::tipFont() {
    return Fonts::font(11.5);
}
