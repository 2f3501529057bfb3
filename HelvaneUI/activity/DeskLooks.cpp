/*
 * Supplies the fonts, monitor look and column count of the desks to QML; the column rule itself
 * stays in `AgentDesks`, so other users of that class get the same answer.
 */
#include "HelvaneUI/activity/DeskLooks.h"

#include "HelvaneUI/activity/AgentDesks.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/SymbolName.h"

QFont DeskLooks::titleFont() {
    return Fonts::font(12, QFont::DemiBold);
}

QFont DeskLooks::detailFont() {
    return Fonts::font(10.5);
}

QFont DeskLooks::monitorFont() {
    return Fonts::font(8, QFont::DemiBold);
}

QFont DeskLooks::emptyFont() {
    return Fonts::font(11);
}

QColor DeskLooks::monitorFill(bool active) {
    // White at 15% opacity while busy, half of that when idle.
    return QColor::fromRgbF(1, 1, 1, active ? 0.15f : 0.075f);
}

QString DeskLooks::monitorSymbol(bool active) {
    return active ? symbolName("chevron.left.forwardslash.chevron.right") : symbolName("minus");
}

int DeskLooks::columns(double width) {
    return AgentDesks::columns(width);
}
