#pragma once

#include "HelvaneKit/crypto/SecretBytes.h"

#include <QByteArray>

#include <optional>

// An Ed25519 signing private key (RFC 8032) in its 32-byte raw form.
class Ed25519PrivateKey {
public:
    static constexpr qsizetype keySize = 32;
    static constexpr qsizetype signatureSize = 64;

    static std::optional<Ed25519PrivateKey> generate();
    static std::optional<Ed25519PrivateKey> fromRaw(QByteArrayView raw);

    const SecretBytes& raw() const { return raw_; }
    QByteArray publicKey() const;
    // The 64-byte signature of the message; empty when the library fails.
    QByteArray sign(QByteArrayView message) const;

    // True only for a 64-byte signature of the message by the 32-byte key.
    static bool verify(QByteArrayView publicKey, QByteArrayView message, QByteArrayView signature);

private:
    explicit Ed25519PrivateKey(SecretBytes raw) : raw_(std::move(raw)) {}

    SecretBytes raw_;
};
