#pragma once

#include "HelvaneKit/link/DecodingError.h"
#include "Platform/result/Result.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

// The proof an action carries: an ECDSA P-256 signature made on the phone over
// the action's canonical message, with the nonce and the signing time it binds.
struct ActionProof {
    // One-time text, 22 characters of unpadded URL-safe base64.
    QString nonce;
    // The signing time, a whole millisecond.
    QDateTime issuedAt;
    // Standard base64 of the DER signature.
    QString signature;

    QJsonObject toJson() const;
    static platform::Result<ActionProof, DecodingError> fromJson(const QJsonObject& object);
    bool operator==(const ActionProof&) const = default;
};
