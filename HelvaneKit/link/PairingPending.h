#pragma once

#include "HelvaneKit/link/PinnedPeer.h"

#include <QString>

#include <optional>

// What a phone holds once it joined a desktop's pairing offer: its new
// device id, the code to show beside the desktop's, and the desktop pin
// that finishing will replace, when it pinned another one before.
struct PairingPending {
    QString deviceId;
    QString verificationCode;
    QString challengeId;
    std::optional<PinnedPeer> replacesMac;
    bool operator==(const PairingPending&) const = default;
};
