#pragma once

#include "HelvaneKit/crypto/SecretBytes.h"

#include <QByteArray>

#include <optional>

// A P-256 (secp256r1) ECDSA public key in its raw 64-byte form: X then Y,
// 32 bytes each, without the 0x04 prefix of the uncompressed point.
class P256PublicKey {
public:
    static constexpr qsizetype rawSize = 64;

    // Nothing when the bytes are not a point on the curve.
    static std::optional<P256PublicKey> fromRaw(QByteArrayView raw);
    const QByteArray& raw() const { return raw_; }

    // True when `derSignature` is a strict DER ECDSA signature by this key
    // whose hash value is the 32-byte `digest`.
    bool isValidSignature(QByteArrayView derSignature, QByteArrayView digest) const;

    // True for a DER SEQUENCE of two INTEGERs r and s in 1..n-1, encoded
    // minimally and with nothing after it.
    static bool isStrictDerSignature(QByteArrayView der);

    bool operator==(const P256PublicKey&) const = default;

private:
    explicit P256PublicKey(QByteArray raw) : raw_(std::move(raw)) {}

    QByteArray raw_;
};

// A P-256 ECDSA private key kept in software, in its raw 32-byte form.
class P256PrivateKey {
public:
    static constexpr qsizetype rawSize = 32;

    static std::optional<P256PrivateKey> generate();
    // Nothing unless the bytes are a scalar in 1..n-1.
    static std::optional<P256PrivateKey> fromRaw(QByteArrayView raw);

    const SecretBytes& raw() const { return raw_; }
    const P256PublicKey& publicKey() const { return *publicKey_; }
    // The DER ECDSA signature whose hash value is the 32-byte digest, its s
    // in the lower half of the group's order (as strict verifiers want it;
    // isValidSignature takes either half); empty when the library fails.
    QByteArray signDigest(QByteArrayView digest) const;

private:
    P256PrivateKey(SecretBytes raw, P256PublicKey publicKey) : raw_(std::move(raw)), publicKey_(std::move(publicKey)) {}

    SecretBytes raw_;
    std::optional<P256PublicKey> publicKey_;
};
