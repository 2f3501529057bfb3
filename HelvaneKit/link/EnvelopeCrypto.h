#pragma once

#include "HelvaneKit/crypto/Ed25519.h"
#include "HelvaneKit/crypto/X25519.h"
#include "HelvaneKit/link/RelayEnvelope.h"
#include "Platform/result/Result.h"

#include <QByteArray>
#include <QDateTime>
#include <QSet>
#include <QString>

#include <chrono>
#include <variant>

// Seals, verifies and opens relay envelopes: the body is encrypted with
// HPKE base mode for the recipient's X25519 key, with the header bound in
// as the HPKE info, and the header, encapsulated key and ciphertext are
// signed with the sender's Ed25519 key. Pure functions, safe on any thread.
class EnvelopeCrypto {
public:
    static constexpr qint64 version = 1;
    static constexpr qsizetype maxCiphertext = 65536;
    static constexpr std::chrono::seconds defaultTTL{86400};
    static constexpr std::chrono::seconds maxTTL{604800};
    static QString suite();
    // The twenty-five kinds an envelope may carry: the platform's thirteen
    // and the twelve direct-message kinds.
    static const QSet<QString>& kinds();

    struct Header {
        QString envelopeId;
        QString messageId;
        QString projectId;
        QString senderDeviceId;
        QString recipientDeviceId;
        QString kind;
        QDateTime expiresAt;
        bool operator==(const Header&) const = default;
    };

    struct Verified {
        Header header;
        QByteArray info;
        QByteArray enc;
        QByteArray ciphertext;
    };

    struct Failure {
        enum class Case {
            malformed,
            tooLarge,
            expired,
            badTTL,
            badSignature,
            decryptFailed,
            wrongRecipient,
        };
        Case which = Case::malformed;
        // What was malformed: "kind", "header field", "version/suite/kind",
        // "expires_at" or "encoding".
        QString detail;

        static Failure malformed(QString what) { return {Case::malformed, std::move(what)}; }
        static Failure of(Case which) { return {which, {}}; }
        // The case name, and for malformed the detail: malformed("encoding").
        QString text() const;
        bool operator==(const Failure&) const = default;
    };
    // Sealing also passes on the HPKE and signing layers' own errors.
    using SealFailure = std::variant<Failure, platform::Failure>;

    // The header's eight lines (label, five ids, kind, expiry cut to the
    // whole second) joined by line feeds, as UTF-8.
    static QByteArray info(const Header& header);
    // The whole-second UTC text of the expiry, as the envelope carries it.
    static QString expiryText(const QDateTime& expiresAt);

    static platform::Result<RelayEnvelope, SealFailure> seal(const Header& header, QByteArrayView recipientPublicKey,
                                                             const Ed25519PrivateKey& senderSigningKey,
                                                             QByteArrayView plaintext, const QDateTime& now);
    static platform::Result<Verified, Failure> verify(const RelayEnvelope& envelope, QByteArrayView senderPublicKey,
                                                      const QDateTime& now);
    // An envelope delivered twice opens twice: the device link refuses replays, by the envelope ids it has taken.
    static platform::Result<QByteArray, Failure> open(const RelayEnvelope& envelope, const QString& myDeviceId,
                                                      const X25519PrivateKey& recipientPrivateKey,
                                                      QByteArrayView senderPublicKey, const QDateTime& now);

private:
    static QByteArray signedBytes(const QByteArray& info, const QByteArray& enc, const QByteArray& ciphertext);
};
