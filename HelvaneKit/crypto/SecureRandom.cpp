/*
 * Fills a fresh buffer of the requested size from RAND_bytes and returns it only on success; a
 * count of zero skips the call and gives an empty value rather than nothing.
 */
#include "HelvaneKit/crypto/SecureRandom.h"

#include <openssl/rand.h>

std::optional<QByteArray> SecureRandom::bytes(qsizetype count) {
    QByteArray out(count, Qt::Uninitialized);
    if (count > 0 && RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(count)) != 1) {
        return std::nullopt;
    }
    return out;
}

std::optional<SecretBytes> SecureRandom::secret(qsizetype count) {
    SecretBytes out(count);
    if (count > 0 && RAND_bytes(out.data(), static_cast<int>(count)) != 1) {
        return std::nullopt;
    }
    return out;
}
