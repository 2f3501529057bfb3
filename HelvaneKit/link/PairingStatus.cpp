/*
 * Derives the desktop's code from the joined phone's keys; the platform must read exactly "ios",
 * and the device id must be present though it takes no part in the code.
 */
#include "HelvaneKit/link/PairingStatus.h"

#include "HelvaneKit/link/PairingCode.h"

std::optional<QString> PairingStatus::localCode(const PairingLink& link) const {
    if (platform != QStringLiteral("ios") || !deviceId || !signingPublicKey || !hpkePublicKey || !actionPublicKey) {
        return std::nullopt;
    }
    return PairingCode::derive(link, *signingPublicKey, *hpkePublicKey, *actionPublicKey);
}
