#pragma once

#include "HelvaneKit/crypto/SecretBytes.h"

#include <QByteArray>

#include <optional>

// Bytes from the system's cryptographically secure source (OpenSSL's
// RAND_bytes, seeded by the kernel). Nothing when the source fails.
class SecureRandom {
public:
    static std::optional<QByteArray> bytes(qsizetype count);
    static std::optional<SecretBytes> secret(qsizetype count);
};
