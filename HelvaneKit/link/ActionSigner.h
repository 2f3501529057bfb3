#pragma once

#include "HelvaneKit/crypto/P256.h"
#include "Platform/result/Result.h"

#include <QByteArray>
#include <QString>

// What signs phone actions: a P-256 key that returns ECDSA signatures (DER)
// over a SHA-256 digest and publishes its public key. On a phone with a
// secure element the key lives there behind a biometric check; the reason
// text is what that check shows.
class ActionSigner {
public:
    virtual ~ActionSigner() = default;
    virtual const P256PublicKey& publicKey() const = 0;
    // True only when the private key lives in a hardware secure element.
    virtual bool isSecureEnclave() const = 0;
    virtual platform::Result<QByteArray> sign(const QByteArray& digest, const QString& reason) const = 0;
};
