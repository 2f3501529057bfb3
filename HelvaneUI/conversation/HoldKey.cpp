/*
 * Turns raw key events into one start and one end of a hold. press cancels a release that is still
 * waiting, and letGo ends the hold only once the wait has run out.
 */
#include "HelvaneUI/conversation/HoldKey.h"

HoldKey::~HoldKey() {
    pendingRelease_.cancel();
}

void HoldKey::setHold(bool hold) {
    if (hold_ == hold) {
        return;
    }
    hold_ = hold;
    emit holdChanged();
}

bool HoldKey::press(bool autoRepeat) {
    if (!hold_) {
        return false;
    }
    // With a release at 0 ms and a press at 30 ms, held_ never drops and no signal goes out.
    if (pendingRelease_.isPending()) {
        // The release just before was the keyboard repeating.
        pendingRelease_.cancel();
        return true;
    }
    if (!autoRepeat && !held_) {
        held_ = true;
        emit heldChanged();
        emit holding(true);
    }
    return true;
}

bool HoldKey::release(bool autoRepeat) {
    if (!hold_) {
        return false;
    }
    if (!autoRepeat && held_ && !pendingRelease_.isPending()) {
        pendingRelease_ = platform::Clock::shared().after(releaseGrace, this, [this] { letGo(); });
    }
    return true;
}

void HoldKey::letGo() {
    held_ = false;
    emit heldChanged();
    emit holding(false);
}
