/*
 * Builds the technical details toggle and its text. The open state affects only the chevron's turn
 * here; lines and note are filled either way, so hiding them while closed is left to the view.
 */
#include "DiagnosticsDisclosureLook.h"

#include "HelvaneUI/foundation/SymbolName.h"

#include <QCoreApplication>

DiagnosticsDisclosureLook DiagnosticsDisclosureLook::of(const DiagnosticsData& data, bool open) {
    DiagnosticsDisclosureLook look;
    look.title = QCoreApplication::translate("ResultViews", "Technical details");
    look.chevron = symbolName("chevron.right");
    look.turn = open ? openTurn : 0;
    if (!data.lines.isEmpty()) {
        look.lines = data.lines.join(u'\n');
    }
    // Independent of the lines: a truncated result without any still carries the note.
    if (data.truncated) {
        look.truncatedNote = QCoreApplication::translate("ResultViews", "… truncated");
    }
    return look;
}

QColor DiagnosticsDisclosureLook::panelFill() {
    return QColor(13, 13, 14);
}
