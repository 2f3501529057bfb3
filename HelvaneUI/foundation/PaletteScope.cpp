/*
 * Stores the dark flag, signalling real changes only, and looks for a dark scope up an item's
 * parents.
 */
#include "HelvaneUI/foundation/PaletteScope.h"

void PaletteScope::setDark(bool dark) {
    if (dark_ == dark) {
        return;
    }
    dark_ = dark;
    emit darkChanged();
}

bool PaletteScope::darkAround(const QQuickItem* item) {
    // A scope that is not dark does not end the walk, so a dark one further up still counts; a
    // null item gives false.
    for (const QQuickItem* at = item; at; at = at->parentItem()) {
        if (const auto* scope = qobject_cast<const PaletteScope*>(at); scope && scope->dark()) {
            return true;
        }
    }
    return false;
}
