/*
 * Derives a six-digit code from a pairing link and the phone's keys. The text overload decodes the
 * base64 parts and hands them to the byte overload, which checks their lengths, hashes them behind
 * a label and reduces the digest to digits.
 */
#include "HelvaneKit/link/PairingCode.h"

#include "HelvaneKit/crypto/Base64.h"
#include "HelvaneKit/crypto/SecretBytes.h"
#include "HelvaneKit/crypto/Sha256.h"
#include "HelvaneKit/link/DomainLabels.h"

std::optional<QString> PairingCode::derive(const QByteArray& secret, const QByteArray& nonce,
                                           const QByteArray& macSigningKey, const QByteArray& macHPKEKey,
                                           const QByteArray& phoneSigningKey, const QByteArray& phoneHPKEKey,
                                           const QByteArray& phoneActionKey) {
    // The parts are joined without separators, so fixed lengths keep the boundaries between them
    // unambiguous.
    if (secret.size() != 16 || nonce.size() != 32 || macSigningKey.size() != 32 || macHPKEKey.size() != 32 ||
        phoneSigningKey.size() != 32 || phoneHPKEKey.size() != 32 || phoneActionKey.size() != 64) {
        return std::nullopt;
    }
    // The input holds the link's secret: it is wiped once hashed.
    QByteArray input(domainlabels::pairingCode);
    // The order is part of the result: swapping two parts gives another code.
    input += secret + nonce + macSigningKey + macHPKEKey + phoneSigningKey + phoneHPKEKey + phoneActionKey;
    const QByteArray digest = Sha256::digest(input);
    SecretBytes::wipe(input);
    if (digest.size() != Sha256::size) {
        return std::nullopt;
    }
    // Reads the first four bytes with the highest first. The quint8 casts stop a negative char
    // from spreading its sign bits. Bytes 00 0F 42 41 make 1,000,001, which leaves 1 and is padded
    // to "000001".
    const quint32 first = (quint32(quint8(digest[0])) << 24) | (quint32(quint8(digest[1])) << 16) |
                          (quint32(quint8(digest[2])) << 8) | quint32(quint8(digest[3]));
    return QStringLiteral("%1").arg(first % 1000000u, 6, 10, QLatin1Char('0'));
}

std::optional<QString> PairingCode::derive(const PairingLink& link, const QString& phoneSigningKeyB64,
                                           const QString& phoneHPKEKeyB64, const QString& phoneActionKeyB64) {
    // Listed in the order in which the byte overload takes its arguments.
    std::optional<QByteArray> parts[] = {
        Base64::decode(link.secret),       Base64::decode(link.nonce),         Base64::decode(link.macKey),
        Base64::decode(link.macHPKEKey),   Base64::decode(phoneSigningKeyB64), Base64::decode(phoneHPKEKeyB64),
        Base64::decode(phoneActionKeyB64),
    };
    for (const std::optional<QByteArray>& part : parts) {
        if (!part) {
            return std::nullopt;
        }
    }
    const std::optional<QString> code =
        derive(*parts[0], *parts[1], *parts[2], *parts[3], *parts[4], *parts[5], *parts[6]);
    // Wipes the decoded secret, which must wait until derive() has read it.
    SecretBytes::wipe(*parts[0]);
    return code;
}
