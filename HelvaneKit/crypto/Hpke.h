#pragma once

#include "HelvaneKit/crypto/SecretBytes.h"
#include "HelvaneKit/crypto/X25519.h"
#include "Platform/result/Result.h"

#include <QByteArray>

#include <optional>

// HPKE (RFC 9180) in base mode with one suite: DHKEM(X25519, HKDF-SHA256),
// HKDF-SHA256 and ChaCha20-Poly1305, used single shot (one message per
// context, so its nonce is the base nonce). Composed from OpenSSL's X25519,
// HKDF and AEAD exactly as the RFC's key schedule lays out.
class Hpke {
public:
    static constexpr qsizetype encSize = 32;

    // The secrets of one context, as RFC 9180 names them.
    struct Context {
        SecretBytes sharedSecret;
        SecretBytes key;
        SecretBytes baseNonce;
    };
    struct SenderSetup {
        QByteArray enc;
        Context context;
    };
    struct Sealed {
        QByteArray enc;
        QByteArray ciphertext;
    };

    // SetupBaseS with a given ephemeral key (the RFC's test vectors, and
    // the test seam of `seal`).
    static platform::Result<SenderSetup> setupSender(QByteArrayView recipientPublicKey, QByteArrayView info,
                                                     const X25519PrivateKey& ephemeral);
    // SetupBaseR; nothing when `enc` is malformed or the agreement is all zero.
    static std::optional<Context> setupRecipient(const X25519PrivateKey& recipient, QByteArrayView enc,
                                                 QByteArrayView info);

    // Seals one message for the recipient's public key. The ephemeral key is
    // drawn fresh unless a test hands one in.
    static platform::Result<Sealed> seal(QByteArrayView recipientPublicKey, QByteArrayView info,
                                         QByteArrayView associatedData, QByteArrayView plaintext,
                                         const X25519PrivateKey* ephemeral = nullptr);
    // Opens one message; nothing for a wrong key, info, data or a changed byte.
    static std::optional<QByteArray> open(const X25519PrivateKey& recipient, QByteArrayView enc, QByteArrayView info,
                                          QByteArrayView associatedData, QByteArrayView ciphertext);

private:
    static std::optional<SecretBytes> encapsulatedSecret(const SecretBytes& agreement, QByteArrayView enc,
                                                         QByteArrayView recipientPublicKey);
    static std::optional<Context> keySchedule(SecretBytes sharedSecret, QByteArrayView info);
};
