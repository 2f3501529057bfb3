/*
 * Seals and opens messages with an authenticated cipher through OpenSSL. Both directions share
 * begin, which checks the sizes, loads key and nonce and feeds in the associated data. After that,
 * seal encrypts and appends the tag, while open splits the tag off, decrypts and returns the
 * result only once the tag has been checked.
 */
#include "HelvaneKit/crypto/ChaCha20Poly1305.h"

#include "HelvaneKit/crypto/OpenSslHandles.h"

#include <climits>

namespace {

const unsigned char* cipherInputBytes(QByteArrayView view) {
    return reinterpret_cast<const unsigned char*>(view.data());
}

// Returns a context ready for the message bytes, or a null handle on a wrong size or a library
// failure. Lengths are capped at INT_MAX because EVP_CipherUpdate takes an int.
OpenSslHandle<EVP_CIPHER_CTX> begin(bool encrypting, QByteArrayView key, QByteArrayView nonce,
                                    QByteArrayView associatedData) {
    if (key.size() != ChaCha20Poly1305::keySize || nonce.size() != ChaCha20Poly1305::nonceSize ||
        associatedData.size() > INT_MAX) {
        return nullptr;
    }
    OpenSslHandle<EVP_CIPHER_CTX> context(EVP_CIPHER_CTX_new());
    // The cipher is chosen first, so that the nonce length can be set before the nonce itself is
    // loaded. The -1 in the second init keeps the direction picked in the first.
    if (!context ||
        EVP_CipherInit_ex(context.get(), EVP_chacha20_poly1305(), nullptr, nullptr, nullptr, encrypting ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_AEAD_SET_IVLEN, ChaCha20Poly1305::nonceSize, nullptr) != 1 ||
        EVP_CipherInit_ex(context.get(), nullptr, nullptr, cipherInputBytes(key), cipherInputBytes(nonce), -1) != 1) {
        return nullptr;
    }
    int written = 0;
    if (!associatedData.isEmpty() &&
        EVP_CipherUpdate(context.get(), nullptr, &written, cipherInputBytes(associatedData),
                         static_cast<int>(associatedData.size())) != 1) {
        return nullptr;
    }
    return context;
}

}  // namespace

std::optional<QByteArray> ChaCha20Poly1305::seal(QByteArrayView key, QByteArrayView nonce,
                                                 QByteArrayView associatedData, QByteArrayView plaintext) {
    // Keeps plaintext plus tag within an int; the subtraction avoids overflowing the sum.
    if (plaintext.size() > INT_MAX - tagSize) {
        return std::nullopt;
    }
    const OpenSslHandle<EVP_CIPHER_CTX> context = begin(true, key, nonce, associatedData);
    if (!context) {
        return std::nullopt;
    }
    QByteArray out(plaintext.size() + tagSize, Qt::Uninitialized);
    auto* target = reinterpret_cast<unsigned char*>(out.data());
    int written = 0;
    int finalWritten = 0;
    // The ciphertext is as long as the plaintext, so the tag lands right behind it. The tag can be
    // read only after the final call. An empty plaintext skips the update and yields just the
    // 16-byte tag.
    if ((!plaintext.isEmpty() && EVP_CipherUpdate(context.get(), target, &written, cipherInputBytes(plaintext),
                                                  static_cast<int>(plaintext.size())) != 1) ||
        EVP_CipherFinal_ex(context.get(), target + written, &finalWritten) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_AEAD_GET_TAG, tagSize, target + plaintext.size()) != 1) {
        return std::nullopt;
    }
    return out;
}

std::optional<QByteArray> ChaCha20Poly1305::open(QByteArrayView key, QByteArrayView nonce,
                                                 QByteArrayView associatedData, QByteArrayView sealed) {
    // Exactly 16 bytes is valid input: a tag over an empty plaintext, which opens to an empty
    // array rather than to nothing.
    if (sealed.size() < tagSize || sealed.size() > INT_MAX) {
        return std::nullopt;
    }
    const OpenSslHandle<EVP_CIPHER_CTX> context = begin(false, key, nonce, associatedData);
    if (!context) {
        return std::nullopt;
    }
    const qsizetype length = sealed.size() - tagSize;
    QByteArray tag = sealed.sliced(length).toByteArray();
    QByteArray out(length, Qt::Uninitialized);
    auto* target = reinterpret_cast<unsigned char*>(out.data());
    int written = 0;
    int finalWritten = 0;
    // The expected tag must be set before the final call, which does the comparison. Until then
    // `out` holds unauthenticated plaintext, so a failure must return without it.
    if ((length > 0 &&
         EVP_CipherUpdate(context.get(), target, &written, cipherInputBytes(sealed), static_cast<int>(length)) != 1) ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_AEAD_SET_TAG, tagSize, tag.data()) != 1 ||
        EVP_CipherFinal_ex(context.get(), target + written, &finalWritten) != 1) {
        return std::nullopt;
    }
    return out;
}
