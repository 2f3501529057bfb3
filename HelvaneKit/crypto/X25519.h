#pragma once

#include "HelvaneKit/crypto/SecretBytes.h"

#include <QByteArray>

#include <optional>

// An X25519 key-agreement private key (RFC 7748) in its 32-byte raw form.
class X25519PrivateKey {
public:
    static constexpr qsizetype keySize = 32;

    // A new key from the secure random source; nothing when it fails.
    static std::optional<X25519PrivateKey> generate();
    // The key of 32 raw bytes; nothing for any other length.
    static std::optional<X25519PrivateKey> fromRaw(QByteArrayView raw);

    const SecretBytes& raw() const { return raw_; }
    // The 32-byte raw public key.
    QByteArray publicKey() const;
    // The shared secret with a 32-byte raw public key. Nothing when the key
    // is malformed or the result is all zero (a low-order point), which
    // would make the secret known to anyone.
    std::optional<SecretBytes> sharedSecret(QByteArrayView peerPublicKey) const;

private:
    explicit X25519PrivateKey(SecretBytes raw) : raw_(std::move(raw)) {}

    SecretBytes raw_;
};
