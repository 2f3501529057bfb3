#pragma once

#include "HelvaneKit/link/EnrollmentChallenge.h"

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <optional>

// The pairing offer a Mac shows as a QR code and a phone scans: the server,
// the server's offer, the Mac's id and public keys, and a fresh secret that
// never goes to the server. Inside the value the nonce, keys and secret are
// standard base64; only the link text uses the URL-safe form.
struct PairingLink {
    QUrl server;
    QString challengeId;
    QString nonce;
    QDateTime expiresAt;
    QString macKey;
    QString macHPKEKey;
    QString macDeviceId;
    QString secret;

    // The Mac's link for the server's offer; nothing unless the offer's mode
    // is "offer" and the server address is acceptable.
    static std::optional<PairingLink> fromOffer(const QUrl& server, const EnrollmentChallenge& offer,
                                                const QString& macKey, const QString& macHPKEKey,
                                                const QString& macDeviceId, const QString& secret);
    // 16 fresh random bytes in standard base64.
    static QString newSecret();

    // helvane://pair?v=2&server=…&challenge=…&nonce=…&exp=…&mac=…&mac_hpke=…&mac_device=…&secret=…
    QUrl url() const;
    // The link a scanned text spells, or nothing; the expiry is not checked.
    static std::optional<PairingLink> parse(QStringView text);
    // The standard base64 form of an unpadded URL-safe text, not yet decoded.
    static std::optional<QString> fromBase64url(QStringView text);

    // The offer the phone completes its enrolment against.
    EnrollmentChallenge challenge() const;
    bool isExpired(const QDateTime& now) const { return expiresAt <= now; }
    // On the shared clock.
    bool isExpired() const;

    bool operator==(const PairingLink&) const = default;
};
