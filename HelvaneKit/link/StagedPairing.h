#pragma once

#include "HelvaneKit/link/PinnedPeer.h"

#include <QString>

// A phone's pairing that waits for the user to confirm the code: the
// phone's new device id and the pin to make for the offering Mac once the
// pairing finishes.
struct StagedPairing {
    QString deviceId;
    PinnedPeer mac;
    bool userConfirmed = false;
    bool operator==(const StagedPairing&) const = default;
};
