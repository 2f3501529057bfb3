#pragma once

#include <QDateTime>
#include <QString>

// The server's challenge for enrolling a device; with mode "offer" it is a
// pairing offer made for an enrolled Mac.
struct EnrollmentChallenge {
    QString challengeId;
    // Standard base64; 32 bytes in a pairing offer.
    QString nonce;
    QString mode;
    QDateTime expiresAt;
    // The challenge for a QR code: "helvane-enroll:<challenge id>:<nonce>",
    // nothing escaped.
    QString qrPayload() const { return QStringLiteral("helvane-enroll:") + challengeId + u':' + nonce; }
    bool operator==(const EnrollmentChallenge&) const = default;
};
