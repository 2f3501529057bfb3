#pragma once

#include "HelvaneKit/link/PairingLink.h"

#include <QString>

#include <optional>

// The server's view of one pairing offer, as the offering desktop reads it:
// which device joined it, with what keys, and the offer's state. States
// acted on: "ready_to_confirm" (a phone joined and its details are
// present) and "expired"; any other state is not ready yet.
struct PairingStatus {
    QString challengeId;
    // Absent until a phone has joined.
    std::optional<QString> deviceId;
    std::optional<QString> deviceName;
    std::optional<QString> platform;
    QString state;
    // Standard base64 of the joined phone's raw public keys.
    std::optional<QString> signingPublicKey;
    std::optional<QString> hpkePublicKey;
    std::optional<QString> actionPublicKey;

    // The code the desktop shows for the phone that joined `link`: given
    // only for an "ios" device with an id and all three keys (the state and
    // challenge are not looked at).
    std::optional<QString> localCode(const PairingLink& link) const;

    bool operator==(const PairingStatus&) const = default;
};
