#pragma once

#include "HelvaneKit/link/PairingLink.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The six-digit code both screens show when a phone pairs with a Mac. It is
// derived from the link's secret and nonce and from both devices' public
// keys, so the codes match only when both hold the same link and keys.
class PairingCode {
public:
    // Nothing when any input has the wrong length (secret 16, nonce and the
    // four device keys 32, the phone's raw P-256 action key 64).
    static std::optional<QString> derive(const QByteArray& secret, const QByteArray& nonce,
                                         const QByteArray& macSigningKey, const QByteArray& macHPKEKey,
                                         const QByteArray& phoneSigningKey, const QByteArray& phoneHPKEKey,
                                         const QByteArray& phoneActionKey);
    // The same from a link and the phone's three keys in standard base64.
    static std::optional<QString> derive(const PairingLink& link, const QString& phoneSigningKeyB64,
                                         const QString& phoneHPKEKeyB64, const QString& phoneActionKeyB64);
};
