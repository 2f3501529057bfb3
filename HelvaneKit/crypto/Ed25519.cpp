/*
 * Creates Ed25519 keys, signs messages and verifies signatures through OpenSSL. A private key
 * object stores just its raw 32 bytes; each operation builds a temporary OpenSSL key from them and
 * frees it on return. Failures show as an empty optional, an empty array or false, so callers need
 * to check the result.
 */
#include "HelvaneKit/crypto/Ed25519.h"

#include "HelvaneKit/crypto/OpenSslHandles.h"
#include "HelvaneKit/crypto/SecureRandom.h"

namespace {

OpenSslHandle<EVP_PKEY> ed25519PrivateKeyOf(const SecretBytes& raw) {
    return OpenSslHandle<EVP_PKEY>(
        EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, raw.data(), static_cast<size_t>(raw.size())));
}

const unsigned char* signingBytes(QByteArrayView view) {
    static const unsigned char empty = 0;
    return view.isEmpty() ? &empty : reinterpret_cast<const unsigned char*>(view.data());
}

}  // namespace

// Any 32 bytes are a usable Ed25519 private key, so one draw is enough and no range check follows.
std::optional<Ed25519PrivateKey> Ed25519PrivateKey::generate() {
    std::optional<SecretBytes> raw = SecureRandom::secret(keySize);
    if (!raw) {
        return std::nullopt;
    }
    return Ed25519PrivateKey(std::move(*raw));
}

std::optional<Ed25519PrivateKey> Ed25519PrivateKey::fromRaw(QByteArrayView raw) {
    if (raw.size() != keySize) {
        return std::nullopt;
    }
    return Ed25519PrivateKey(SecretBytes(raw));
}

// Computed from the private key on each call, not cached; empty when the library fails.
QByteArray Ed25519PrivateKey::publicKey() const {
    const OpenSslHandle<EVP_PKEY> key = ed25519PrivateKeyOf(raw_);
    QByteArray out(keySize, Qt::Uninitialized);
    size_t length = static_cast<size_t>(out.size());
    if (!key || EVP_PKEY_get_raw_public_key(key.get(), reinterpret_cast<unsigned char*>(out.data()), &length) != 1) {
        return {};
    }
    return out;
}

QByteArray Ed25519PrivateKey::sign(QByteArrayView message) const {
    const OpenSslHandle<EVP_PKEY> key = ed25519PrivateKeyOf(raw_);
    const OpenSslHandle<EVP_MD_CTX> context(EVP_MD_CTX_new());
    // No digest is named because Ed25519 does its own hashing; OpenSSL requires a null digest here
    // and the one-shot sign call below.
    if (!key || !context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1) {
        return {};
    }
    QByteArray signature(signatureSize, Qt::Uninitialized);
    size_t length = static_cast<size_t>(signature.size());
    // `length` goes in as the buffer's capacity and comes back as the bytes written, which must be
    // exactly 64.
    if (EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                       signingBytes(message), static_cast<size_t>(message.size())) != 1 ||
        length != static_cast<size_t>(signatureSize)) {
        return {};
    }
    return signature;
}

bool Ed25519PrivateKey::verify(QByteArrayView publicKey, QByteArrayView message, QByteArrayView signature) {
    // These checks must come first: the calls below pass the fixed sizes 32 and 64, not the views'
    // own, and would read past a shorter input.
    if (publicKey.size() != keySize || signature.size() != signatureSize) {
        return false;
    }
    const OpenSslHandle<EVP_PKEY> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, signingBytes(publicKey), keySize));
    const OpenSslHandle<EVP_MD_CTX> context(EVP_MD_CTX_new());
    if (!key || !context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1) {
        return false;
    }
    // Only 1 means a match; a mismatch gives 0 and other errors may be negative, so the result
    // can't be used as a bool directly.
    return EVP_DigestVerify(context.get(), signingBytes(signature), signatureSize, signingBytes(message),
                            static_cast<size_t>(message.size())) == 1;
}
