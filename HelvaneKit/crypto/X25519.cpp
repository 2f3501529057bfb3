/*
 * Creates X25519 keys and derives shared secrets through OpenSSL's EVP interface. The object
 * stores just the raw bytes, and each operation builds a temporary EVP_PKEY from them, so a
 * failure there shows up in the operation and not when the key is made. The public key reports
 * failure as an empty array, the other operations as nothing.
 */
#include "HelvaneKit/crypto/X25519.h"

#include "HelvaneKit/crypto/OpenSslHandles.h"
#include "HelvaneKit/crypto/SecureRandom.h"

namespace {

OpenSslHandle<EVP_PKEY> x25519PrivateKeyOf(const SecretBytes& raw) {
    return OpenSslHandle<EVP_PKEY>(
        EVP_PKEY_new_raw_private_key(EVP_PKEY_X25519, nullptr, raw.data(), static_cast<size_t>(raw.size())));
}

}  // namespace

std::optional<X25519PrivateKey> X25519PrivateKey::generate() {
    // Any 32 bytes will do as a private key, because X25519 clamps the scalar when it is used;
    // random bytes need no range check.
    std::optional<SecretBytes> raw = SecureRandom::secret(keySize);
    if (!raw) {
        return std::nullopt;
    }
    return X25519PrivateKey(std::move(*raw));
}

std::optional<X25519PrivateKey> X25519PrivateKey::fromRaw(QByteArrayView raw) {
    if (raw.size() != keySize) {
        return std::nullopt;
    }
    return X25519PrivateKey(SecretBytes(raw));
}

QByteArray X25519PrivateKey::publicKey() const {
    const OpenSslHandle<EVP_PKEY> key = x25519PrivateKeyOf(raw_);
    QByteArray out(keySize, Qt::Uninitialized);
    // Goes in as the buffer's capacity and comes back as the number of bytes written, hence the
    // check against keySize after the call.
    size_t length = static_cast<size_t>(out.size());
    if (!key || EVP_PKEY_get_raw_public_key(key.get(), reinterpret_cast<unsigned char*>(out.data()), &length) != 1 ||
        length != static_cast<size_t>(keySize)) {
        return {};
    }
    return out;
}

std::optional<SecretBytes> X25519PrivateKey::sharedSecret(QByteArrayView peerPublicKey) const {
    if (peerPublicKey.size() != keySize) {
        return std::nullopt;
    }
    const OpenSslHandle<EVP_PKEY> mine = x25519PrivateKeyOf(raw_);
    const OpenSslHandle<EVP_PKEY> peer(EVP_PKEY_new_raw_public_key(
        EVP_PKEY_X25519, nullptr, reinterpret_cast<const unsigned char*>(peerPublicKey.data()), keySize));
    if (!mine || !peer) {
        return std::nullopt;
    }
    // The order is fixed: derive_init, then the peer key, then derive.
    const OpenSslHandle<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new(mine.get(), nullptr));
    if (!context || EVP_PKEY_derive_init(context.get()) != 1 ||
        EVP_PKEY_derive_set_peer(context.get(), peer.get()) != 1) {
        return std::nullopt;
    }
    SecretBytes secret(keySize);
    size_t length = static_cast<size_t>(keySize);
    if (EVP_PKEY_derive(context.get(), secret.data(), &length) != 1 || length != static_cast<size_t>(keySize) ||
        secret.isAllZero()) {
        return std::nullopt;
    }
    return secret;
}
