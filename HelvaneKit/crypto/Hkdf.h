#pragma once

#include "HelvaneKit/crypto/SecretBytes.h"

#include <QByteArrayView>

#include <optional>

// HKDF with SHA-256 (RFC 5869) through OpenSSL's EVP_KDF interface.
class Hkdf {
public:
    static constexpr qsizetype hashSize = 32;
    static constexpr qsizetype maxOutput = 255 * hashSize;

    // The pseudorandom key; an empty salt stands for 32 zero bytes.
    static std::optional<SecretBytes> extract(QByteArrayView salt, QByteArrayView inputKey);
    // `length` bytes of output keying material, 1 to 8160.
    static std::optional<SecretBytes> expand(QByteArrayView pseudorandomKey, QByteArrayView info, qsizetype length);
    // Extract then expand.
    static std::optional<SecretBytes> derive(QByteArrayView inputKey, QByteArrayView salt, QByteArrayView info,
                                             qsizetype length);
};
