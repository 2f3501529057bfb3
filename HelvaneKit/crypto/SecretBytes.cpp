/*
 * Keeps a secret in a vector and overwrites it with OPENSSL_cleanse before the memory is given up.
 * Both assignments wipe the old contents first, because the vector would otherwise free or reuse
 * that buffer with the secret still in it. The destructor goes through the same private wipe().
 */
#include "HelvaneKit/crypto/SecretBytes.h"

#include <openssl/crypto.h>

SecretBytes::SecretBytes(QByteArrayView bytes) : bytes_(bytes.begin(), bytes.end()) {}

SecretBytes::SecretBytes(qsizetype size) : bytes_(static_cast<size_t>(size), 0) {}

SecretBytes::SecretBytes(const SecretBytes& other) : bytes_(other.bytes_) {}

SecretBytes::SecretBytes(SecretBytes&& other) noexcept : bytes_(std::move(other.bytes_)) {
    other.bytes_.clear();
}

SecretBytes& SecretBytes::operator=(const SecretBytes& other) {
    if (this != &other) {
        wipe();
        bytes_ = other.bytes_;
    }
    return *this;
}

SecretBytes& SecretBytes::operator=(SecretBytes&& other) noexcept {
    if (this != &other) {
        wipe();
        bytes_ = std::move(other.bytes_);
        other.bytes_.clear();
    }
    return *this;
}

SecretBytes::~SecretBytes() {
    wipe();
}

bool SecretBytes::isAllZero() const {
    // Each byte is ORed in with no early exit, so the running time does not depend on where a
    // non-zero byte sits. An empty value counts as all zero.
    unsigned char accumulated = 0;
    for (unsigned char byte : bytes_) {
        accumulated |= byte;
    }
    return accumulated == 0;
}

bool SecretBytes::operator==(const SecretBytes& other) const {
    // The sizes must match first, since CRYPTO_memcmp reads the same length from both buffers.
    return bytes_.size() == other.bytes_.size() &&
           CRYPTO_memcmp(bytes_.data(), other.bytes_.data(), bytes_.size()) == 0;
}

void SecretBytes::wipe(QByteArray& bytes) {
    if (!bytes.isEmpty()) {
        OPENSSL_cleanse(bytes.data(), static_cast<size_t>(bytes.size()));
    }
    bytes.clear();
}

void SecretBytes::wipe() {
    if (!bytes_.empty()) {
        OPENSSL_cleanse(bytes_.data(), bytes_.size());
    }
    bytes_.clear();
}
