#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// ChaCha20-Poly1305 (RFC 8439) through OpenSSL's EVP cipher interface: a
// 32-byte key, a 12-byte nonce and a 16-byte tag after the ciphertext.
class ChaCha20Poly1305 {
public:
    static constexpr qsizetype keySize = 32;
    static constexpr qsizetype nonceSize = 12;
    static constexpr qsizetype tagSize = 16;

    // Ciphertext followed by the tag; nothing for a wrong key or nonce size.
    static std::optional<QByteArray> seal(QByteArrayView key, QByteArrayView nonce, QByteArrayView associatedData,
                                          QByteArrayView plaintext);
    // The plaintext; nothing when the tag does not authenticate.
    static std::optional<QByteArray> open(QByteArrayView key, QByteArrayView nonce, QByteArrayView associatedData,
                                          QByteArrayView sealed);
};
