/*
 * Seals envelopes and opens them again. seal() checks the header, encrypts the body with the
 * header's text as HPKE info, then signs that text together with the encapsulated key and
 * ciphertext. verify() rebuilds the text from the received fields and checks the signature over
 * it, and open() decrypts with the bytes verify() returns. Both directions share info(),
 * expiryText() and signedBytes(), so changing the output of one makes envelopes sealed earlier
 * fail.
 */
#include "HelvaneKit/link/EnvelopeCrypto.h"

#include "HelvaneKit/crypto/Base64.h"
#include "HelvaneKit/crypto/Hpke.h"
#include "HelvaneKit/link/DirectKind.h"
#include "HelvaneKit/link/DomainLabels.h"
#include "HelvaneKit/text/InternetDate.h"

#include <QStringList>

namespace {

using Failure = EnvelopeCrypto::Failure;

// Each id becomes one line of info(), and signedBytes() ends that text with a zero byte, so an id
// may hold neither character. With line feeds allowed, the ids "a\nb", "c" and "a", "b\nc" would
// give the same signed text.
bool usableId(const QString& id) {
    return !id.isEmpty() && !id.contains(u'\n') && !id.contains(QChar(0));
}

// C++ division cuts toward zero, which would move a time before 1970 to the later second. For
// -1500 / 1000 the quotient is -1 with remainder -500; the signs differ, so it drops to -2.
qint64 floorDiv(qint64 value, qint64 divisor) {
    qint64 quotient = value / divisor;
    if ((value % divisor != 0) && ((value < 0) != (divisor < 0))) {
        --quotient;
    }
    return quotient;
}

}  // namespace

QString EnvelopeCrypto::suite() {
    return QStringLiteral("hpke-base-x25519-sha256-chacha20poly1305");
}

const QSet<QString>& EnvelopeCrypto::kinds() {
    static const QSet<QString> accepted = [] {
        QSet<QString> set = {
            QStringLiteral("conversation.message"), QStringLiteral("conversation.reply"),
            QStringLiteral("conversation.event"),   QStringLiteral("task.spec"),
            QStringLiteral("task.result"),          QStringLiteral("handoff.note"),
            QStringLiteral("result.content"),       QStringLiteral("conversation.cancel"),
            QStringLiteral("master.message"),       QStringLiteral("skill.share"),
            QStringLiteral("key.request"),          QStringLiteral("key.grant"),
            QStringLiteral("key.decline"),
        };
        // Taken from the enum's own list, so a kind added to allCases is accepted by seal() and
        // verify() without an edit here.
        for (DirectKind kind : directkind::allCases) {
            set.insert(directkind::rawValue(kind));
        }
        return set;
    }();
    return accepted;
}

QString EnvelopeCrypto::Failure::text() const {
    switch (which) {
    case Case::malformed:
        return QStringLiteral("malformed(\"") + detail + QStringLiteral("\")");
    case Case::tooLarge:
        return QStringLiteral("tooLarge");
    case Case::expired:
        return QStringLiteral("expired");
    case Case::badTTL:
        return QStringLiteral("badTTL");
    case Case::badSignature:
        return QStringLiteral("badSignature");
    case Case::decryptFailed:
        return QStringLiteral("decryptFailed");
    case Case::wrongRecipient:
        return QStringLiteral("wrongRecipient");
    }
    return {};
}

QString EnvelopeCrypto::expiryText(const QDateTime& expiresAt) {
    // Floored, not rounded: 1,999 ms becomes second 1 and reads 1970-01-01T00:00:01Z. The Z is
    // added by hand, which holds because the date is built in UTC.
    const qint64 seconds = floorDiv(expiresAt.toMSecsSinceEpoch(), 1000);
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + u'Z';
}

QByteArray EnvelopeCrypto::info(const Header& header) {
    const QStringList lines = {
        QString::fromLatin1(domainlabels::envelope),
        header.envelopeId,
        header.messageId,
        header.projectId,
        header.senderDeviceId,
        header.recipientDeviceId,
        header.kind,
        expiryText(header.expiresAt),
    };
    return lines.join(u'\n').toUtf8();
}

// The zero byte marks the end of the header text. enc and ciphertext need no separator, because
// verify() accepts only an enc of exactly Hpke::encSize bytes, which fixes where the ciphertext
// starts.
QByteArray EnvelopeCrypto::signedBytes(const QByteArray& info, const QByteArray& enc, const QByteArray& ciphertext) {
    QByteArray bytes;
    bytes.reserve(info.size() + 1 + enc.size() + ciphertext.size());
    bytes.append(info).append('\0').append(enc).append(ciphertext);
    return bytes;
}

platform::Result<RelayEnvelope, EnvelopeCrypto::SealFailure>
EnvelopeCrypto::seal(const Header& header, QByteArrayView recipientPublicKey, const Ed25519PrivateKey& senderSigningKey,
                     QByteArrayView plaintext, const QDateTime& now) {
    if (!kinds().contains(header.kind)) {
        return SealFailure(Failure::malformed(QStringLiteral("kind")));
    }
    // An expiry equal to now leaves 0 and is refused. So is an invalid date, for which msecsTo()
    // returns 0.
    const qint64 remaining = now.msecsTo(header.expiresAt);
    if (remaining <= 0) {
        return SealFailure(Failure::of(Failure::Case::expired));
    }
    // maxTTL is 604,800 seconds, so 604,800,000 ms left is accepted and one millisecond more is
    // badTTL.
    if (remaining > std::chrono::milliseconds(maxTTL).count()) {
        return SealFailure(Failure::of(Failure::Case::badTTL));
    }
    for (const QString* id : {&header.envelopeId, &header.messageId, &header.projectId, &header.senderDeviceId,
                              &header.recipientDeviceId}) {
        if (!usableId(*id)) {
            return SealFailure(Failure::malformed(QStringLiteral("header field")));
        }
    }
    const QByteArray headerInfo = info(header);
    // Binds the header to the body: open() must supply the same info, and the same empty argument
    // after it, to decrypt.
    const platform::Result<Hpke::Sealed> sealed = Hpke::seal(recipientPublicKey, headerInfo, {}, plaintext);
    if (!sealed) {
        return SealFailure(sealed.error());
    }
    // The limit is on the ciphertext, as in verify(), so this check has to wait for the
    // encryption. Exactly 65,536 bytes pass.
    if (sealed->ciphertext.size() > maxCiphertext) {
        return SealFailure(Failure::of(Failure::Case::tooLarge));
    }
    const QByteArray signature = senderSigningKey.sign(signedBytes(headerInfo, sealed->enc, sealed->ciphertext));
    // Another length counts as a failed signing and goes out as a platform failure, not as one of
    // the Failure cases.
    if (signature.size() != Ed25519PrivateKey::signatureSize) {
        return SealFailure(platform::fail(QStringLiteral("The envelope could not be signed.")));
    }
    RelayEnvelope envelope;
    envelope.v = version;
    envelope.envelopeId = header.envelopeId;
    envelope.messageId = header.messageId;
    envelope.projectId = header.projectId;
    envelope.senderDeviceId = header.senderDeviceId;
    envelope.recipientDeviceId = header.recipientDeviceId;
    envelope.kind = header.kind;
    envelope.expiresAt = expiryText(header.expiresAt);
    envelope.suite = suite();
    envelope.enc = Base64::encode(sealed->enc);
    envelope.ciphertext = Base64::encode(sealed->ciphertext);
    envelope.sig = Base64::encode(signature);
    return envelope;
}

// The cheap checks come first and the signature last. The first check that fails decides which
// Failure is returned, so an expired envelope reports expired even when its signature is bad too.
platform::Result<EnvelopeCrypto::Verified, EnvelopeCrypto::Failure>
EnvelopeCrypto::verify(const RelayEnvelope& envelope, QByteArrayView senderPublicKey, const QDateTime& now) {
    if (envelope.v != version || envelope.suite != suite() || !kinds().contains(envelope.kind)) {
        return Failure::malformed(QStringLiteral("version/suite/kind"));
    }
    // Cut, never rounded: the signed expiry is the whole second the text
    // names, however many digits follow it.
    const std::optional<QDateTime> expiresAt = InternetDate::parse(envelope.expiresAt);
    if (!expiresAt) {
        return Failure::malformed(QStringLiteral("expires_at"));
    }
    if (now.msecsTo(*expiresAt) <= 0) {
        return Failure::of(Failure::Case::expired);
    }
    const std::optional<QByteArray> enc = Base64::decode(envelope.enc);
    const std::optional<QByteArray> ciphertext = Base64::decode(envelope.ciphertext);
    const std::optional<QByteArray> sig = Base64::decode(envelope.sig);
    // The optionals are tested before the sizes, since reading through an empty one is undefined.
    // Lengths are those of the decoded bytes.
    if (!enc || !ciphertext || !sig || enc->size() != Hpke::encSize ||
        sig->size() != Ed25519PrivateKey::signatureSize) {
        return Failure::malformed(QStringLiteral("encoding"));
    }
    if (ciphertext->size() > maxCiphertext) {
        return Failure::of(Failure::Case::tooLarge);
    }
    const Header header{envelope.envelopeId,        envelope.messageId, envelope.projectId, envelope.senderDeviceId,
                        envelope.recipientDeviceId, envelope.kind,      *expiresAt};
    // The header text is not carried in the envelope but rebuilt here, so a changed id, kind or
    // expiry second gives other bytes and fails the signature.
    const QByteArray headerInfo = info(header);
    if (!Ed25519PrivateKey::verify(senderPublicKey, signedBytes(headerInfo, *enc, *ciphertext), *sig)) {
        return Failure::of(Failure::Case::badSignature);
    }
    return Verified{header, headerInfo, *enc, *ciphertext};
}

platform::Result<QByteArray, EnvelopeCrypto::Failure> EnvelopeCrypto::open(const RelayEnvelope& envelope,
                                                                           const QString& myDeviceId,
                                                                           const X25519PrivateKey& recipientPrivateKey,
                                                                           QByteArrayView senderPublicKey,
                                                                           const QDateTime& now) {
    // Compared before the other checks, so an envelope for another device reports wrongRecipient
    // even when it has also expired.
    if (envelope.recipientDeviceId != myDeviceId) {
        return Failure::of(Failure::Case::wrongRecipient);
    }
    // Has to come before Hpke::open, so that the private key is used only on bytes whose signature
    // held.
    const platform::Result<Verified, Failure> verified = verify(envelope, senderPublicKey, now);
    if (!verified) {
        return verified.error();
    }
    const std::optional<QByteArray> plaintext =
        Hpke::open(recipientPrivateKey, verified->enc, verified->info, {}, verified->ciphertext);
    if (!plaintext) {
        return Failure::of(Failure::Case::decryptFailed);
    }
    return *plaintext;
}
