/*
 * The flag keeps polishes that nobody asked for from emitting `due`.
 */
#include "HelvaneUI/foundation/BeforeFrame.h"

void BeforeFrame::ask() {
    asked_ = true;
    polish();
}

void BeforeFrame::updatePolish() {
    if (asked_) {
        // Cleared before the signal, so a handler may ask again.
        asked_ = false;
        emit due();
    }
}
