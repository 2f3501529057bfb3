/*
 * Seals envelopes with a desktop's signing key for a phone's agreement key, then opens or alters
 * them to pin down which failure a given defect brings. The helpers reduce a result to an optional
 * failure that is empty on success, so EXPECT_FALSE on it asserts that sealing or opening worked.
 * Checks run in an order and an earlier one hides a later one, so most cases alter one thing in an
 * otherwise good envelope. Times are counted from one fixed instant, which keeps the results
 * independent of the real clock.
 */
#include "HelvaneKit/link/EnvelopeCrypto.h"
#include "HelvaneKit/crypto/Base64.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

using EnvelopeFailure = EnvelopeCrypto::Failure;

const QDateTime envelopeNow = QDateTime(QDate(2026, 1, 31), QTime(11, 0, 0), Qt::UTC);

struct Devices {
    Ed25519PrivateKey macSigning = *Ed25519PrivateKey::generate();
    X25519PrivateKey phoneAgreement = *X25519PrivateKey::generate();
};

// The default lifetime is 3600 seconds from 11:00:00, which is where the 12:00:00Z in the
// expectations comes from.
EnvelopeCrypto::Header header(const QDateTime& expiresAt = envelopeNow.addSecs(3600)) {
    return {"env-1", "msg-1", "proj-1", "mac-1", "phone-1", "prompter.answer", expiresAt};
}

RelayEnvelope sealed(const Devices& d, const QByteArray& plaintext = "{\"seq\":0}",
                     const EnvelopeCrypto::Header& h = header()) {
    auto envelope = EnvelopeCrypto::seal(h, d.phoneAgreement.publicKey(), d.macSigning, plaintext, envelopeNow);
    EXPECT_TRUE(envelope.ok());
    // A failed seal has already been reported at this point; the empty envelope only keeps the
    // caller from reading a value that isn't there.
    return envelope.ok() ? envelope.value() : RelayEnvelope{};
}

std::optional<EnvelopeFailure> sealFailure(const Devices& d, const EnvelopeCrypto::Header& h, qsizetype size = 10) {
    auto envelope =
        EnvelopeCrypto::seal(h, d.phoneAgreement.publicKey(), d.macSigning, QByteArray(size, 'x'), envelopeNow);
    if (envelope.ok()) {
        return std::nullopt;
    }
    // The error of seal is a variant that can also hold a platform failure, and std::get throws on
    // that one. Use this helper only for refusals made by the envelope layer itself.
    return std::get<EnvelopeFailure>(envelope.error());
}

std::optional<EnvelopeFailure> openFailure(const Devices& d, const RelayEnvelope& envelope,
                                           const QDateTime& at = envelopeNow.addSecs(1)) {
    const auto opened = EnvelopeCrypto::open(envelope, "phone-1", d.phoneAgreement, d.macSigning.publicKey(), at);
    if (opened.ok()) {
        return std::nullopt;
    }
    return opened.error();
}

TEST(EnvelopeCrypto, SealsForOneDeviceAndOpensThere) {
    const Devices d;
    const RelayEnvelope envelope = sealed(d, "{\"text\":\"hi\"}");
    EXPECT_EQ(envelope.v, 1);
    EXPECT_EQ(envelope.suite, "hpke-base-x25519-sha256-chacha20poly1305");
    EXPECT_EQ(envelope.expiresAt, "2026-01-31T12:00:00Z");
    // An X25519 encapsulated key has 32 bytes and an Ed25519 signature 64, whatever the plaintext.
    EXPECT_EQ(Base64::decode(envelope.enc)->size(), 32);
    EXPECT_EQ(Base64::decode(envelope.sig)->size(), 64);
    // The plaintext has 13 bytes, and ChaCha20-Poly1305 appends a tag of 16.
    EXPECT_EQ(Base64::decode(envelope.ciphertext)->size(), 13 + 16);
    const auto opened =
        EnvelopeCrypto::open(envelope, "phone-1", d.phoneAgreement, d.macSigning.publicKey(), envelopeNow);
    ASSERT_TRUE(opened.ok());
    EXPECT_EQ(opened.value(), "{\"text\":\"hi\"}");

    const auto back = RelayEnvelope::fromJsonBytes(envelope.toJsonBytes());
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.value(), envelope);
    EXPECT_EQ(qHash(back.value()), qHash(envelope));
}

TEST(EnvelopeCrypto, InfoIsEightLinesWithTheExpiryCutToTheSecond) {
    // The 900 milliseconds are dropped, not rounded up to 12:00:01. Both ends must build this text
    // byte for byte alike, or signatures stop matching.
    const QByteArray info = EnvelopeCrypto::info(header(QDateTime(QDate(2026, 1, 31), QTime(12, 0, 0, 900), Qt::UTC)));
    EXPECT_EQ(info, "helvane relay envelope v1\nenv-1\nmsg-1\nproj-1\nmac-1\nphone-1\nprompter.answer\n"
                    "2026-01-31T12:00:00Z");
    EXPECT_EQ(EnvelopeCrypto::kinds().size(), 25);
}

TEST(EnvelopeCrypto, SealChecksLifetimeKindIdsAndSize) {
    const Devices d;
    // 604800 seconds are seven days (7 * 86400). Exactly that long is accepted and one second more
    // is not, while an expiry equal to the present moment counts as expired.
    EXPECT_FALSE(sealFailure(d, header(envelopeNow.addSecs(604800))));
    EXPECT_EQ(sealFailure(d, header(envelopeNow.addSecs(604801))), EnvelopeFailure::of(EnvelopeFailure::Case::badTTL));
    EXPECT_EQ(sealFailure(d, header(envelopeNow)), EnvelopeFailure::of(EnvelopeFailure::Case::expired));

    // Kind and envelope id are both bad here, and the kind is the one reported, so it is checked
    // before the ids.
    auto badKind = header();
    badKind.kind = "prompter.unknown";
    badKind.envelopeId = "";
    EXPECT_EQ(sealFailure(d, badKind), EnvelopeFailure::malformed("kind"));
    // The info text separates its fields by newlines, so an id holding one could shift the fields
    // after it. Empty ids and ids with a null character are refused as well.
    for (const QString& bad : {QString(), QString("a\nb"), QString("a") + QChar(0) + "b"}) {
        for (int field = 0; field < 5; ++field) {
            auto h = header();
            QString* ids[] = {&h.envelopeId, &h.messageId, &h.projectId, &h.senderDeviceId, &h.recipientDeviceId};
            *ids[field] = bad;
            EXPECT_EQ(sealFailure(d, h), EnvelopeFailure::malformed("header field")) << field;
        }
    }
    // With the 16-byte tag, 65520 bytes of plaintext make a ciphertext of 65536, the largest that
    // is sealed.
    EXPECT_FALSE(sealFailure(d, header(), 65520));
    EXPECT_EQ(sealFailure(d, header(), 65521), EnvelopeFailure::of(EnvelopeFailure::Case::tooLarge));

    // The HPKE layer's refusal of a low-order recipient key is passed on.
    const auto zeroKey = EnvelopeCrypto::seal(header(), QByteArray(32, '\0'), d.macSigning, "x", envelopeNow);
    ASSERT_FALSE(zeroKey.ok());
    EXPECT_TRUE(std::holds_alternative<platform::Failure>(zeroKey.error()));
}

TEST(EnvelopeCrypto, ExpiryIsSignedAsTheWholeSecond) {
    const Devices d;
    const RelayEnvelope envelope = sealed(d, "x", header(QDateTime(QDate(2026, 1, 31), QTime(12, 0, 0, 900), Qt::UTC)));
    EXPECT_EQ(envelope.expiresAt, "2026-01-31T12:00:00Z");
    // Only the whole second is signed, so 12:00:00.500 still matches a signature made for
    // 12:00:00, while 12:00:01 is a different signed text.
    RelayEnvelope withFraction = envelope;
    withFraction.expiresAt = "2026-01-31T12:00:00.500Z";
    EXPECT_FALSE(openFailure(d, withFraction));
    RelayEnvelope nextSecond = envelope;
    nextSecond.expiresAt = "2026-01-31T12:00:01Z";
    EXPECT_EQ(openFailure(d, nextSecond), EnvelopeFailure::of(EnvelopeFailure::Case::badSignature));
    // The envelope is already expired at the very second it names, even though the header asked
    // for 900 milliseconds more.
    EXPECT_EQ(openFailure(d, envelope, QDateTime(QDate(2026, 1, 31), QTime(12, 0, 0), Qt::UTC)),
              EnvelopeFailure::of(EnvelopeFailure::Case::expired));
}

TEST(EnvelopeCrypto, EveryHeaderMemberIsBoundBySignature) {
    const Devices d;
    const RelayEnvelope envelope = sealed(d);
    // Each replacement is well formed by itself, with a known kind and a readable date, so the
    // signature is the only thing left to refuse it.
    const std::pair<QString RelayEnvelope::*, QString> changes[] = {
        {&RelayEnvelope::envelopeId, "env-2"},     {&RelayEnvelope::messageId, "msg-2"},
        {&RelayEnvelope::projectId, "proj-2"},     {&RelayEnvelope::senderDeviceId, "mac-2"},
        {&RelayEnvelope::kind, "prompter.mirror"}, {&RelayEnvelope::expiresAt, "2026-01-31T12:00:01Z"},
    };
    for (const auto& [member, value] : changes) {
        RelayEnvelope changed = envelope;
        changed.*member = value;
        EXPECT_EQ(EnvelopeCrypto::verify(changed, d.macSigning.publicKey(), envelopeNow).error(),
                  EnvelopeFailure::of(EnvelopeFailure::Case::badSignature))
            << value.toStdString();
    }
    RelayEnvelope otherSuite = envelope;
    otherSuite.suite = "hpke-base-x25519-sha256-aes128gcm";
    EXPECT_EQ(openFailure(d, otherSuite), EnvelopeFailure::malformed("version/suite/kind"));
    RelayEnvelope otherVersion = envelope;
    otherVersion.v = 2;
    EXPECT_EQ(openFailure(d, otherVersion), EnvelopeFailure::malformed("version/suite/kind"));
    // The date is part of the signed text, so this change would spoil the signature too. The
    // malformed failure shows that the date is read first.
    RelayEnvelope badDate = envelope;
    badDate.expiresAt = "tomorrow";
    EXPECT_EQ(openFailure(d, badDate), EnvelopeFailure::malformed("expires_at"));
    const Devices stranger;
    EXPECT_EQ(EnvelopeCrypto::verify(envelope, stranger.macSigning.publicKey(), envelopeNow).error(),
              EnvelopeFailure::of(EnvelopeFailure::Case::badSignature));
}

TEST(EnvelopeCrypto, EncodingsAreReadStrictly) {
    const Devices d;
    const RelayEnvelope envelope = sealed(d);
    const QByteArray enc = *Base64::decode(envelope.enc);
    const QByteArray sig = *Base64::decode(envelope.sig);
    // The first two values are good Base64 but one byte short, 31 for 32 and 63 for 64. The others
    // have a newline inside, lack their last character, or use characters outside the alphabet; a
    // lenient decoder could let some of them through.
    const std::pair<QString RelayEnvelope::*, QString> changes[] = {
        {&RelayEnvelope::enc, Base64::encode(enc.left(31))},
        {&RelayEnvelope::sig, Base64::encode(sig.left(63))},
        {&RelayEnvelope::ciphertext, envelope.ciphertext.left(4) + "\n" + envelope.ciphertext.mid(4)},
        {&RelayEnvelope::enc, envelope.enc.chopped(1)},
        {&RelayEnvelope::sig, "%%%%"},
    };
    for (const auto& [member, value] : changes) {
        RelayEnvelope changed = envelope;
        changed.*member = value;
        EXPECT_EQ(openFailure(d, changed), EnvelopeFailure::malformed("encoding")) << value.toStdString();
    }
    RelayEnvelope huge = envelope;
    // One byte more than the 65536 that the largest accepted plaintext gives when sealed.
    huge.ciphertext = Base64::encode(QByteArray(65537, 'x'));
    EXPECT_EQ(openFailure(d, huge), EnvelopeFailure::of(EnvelopeFailure::Case::tooLarge));
}

TEST(EnvelopeCrypto, OpenChecksTheRecipientFirstAndTheKeyLast) {
    const Devices d;
    RelayEnvelope envelope = sealed(d);
    // Recipient, signature and time are wrong at once, and only the recipient is reported, which
    // proves that it is checked first.
    RelayEnvelope forOther = envelope;
    forOther.recipientDeviceId = "phone-2";
    forOther.sig = "broken";
    EXPECT_EQ(openFailure(d, forOther, envelopeNow.addYears(1)),
              EnvelopeFailure::of(EnvelopeFailure::Case::wrongRecipient));

    // The envelope is untouched, so the checks before decryption pass and the wrong private key
    // shows up only there.
    const auto wrongKey =
        EnvelopeCrypto::open(envelope, "phone-1", *X25519PrivateKey::generate(), d.macSigning.publicKey(), envelopeNow);
    EXPECT_EQ(wrongKey.error(), EnvelopeFailure::of(EnvelopeFailure::Case::decryptFailed));
    EXPECT_EQ(EnvelopeFailure::malformed("encoding").text(), "malformed(\"encoding\")");
    EXPECT_EQ(EnvelopeFailure::of(EnvelopeFailure::Case::decryptFailed).text(), "decryptFailed");
}

platform::Result<RelayEnvelope, DecodingError> readEnvelope(const QJsonObject& object) {
    return RelayEnvelope::fromJsonBytes(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

TEST(RelayEnvelope, NeedsEveryMemberWithItsType) {
    const Devices d;
    const QJsonObject object = sealed(d).toJson();
    for (const QString& key : object.keys()) {
        QJsonObject missing = object;
        missing.remove(key);
        EXPECT_FALSE(readEnvelope(missing).ok()) << key.toStdString();
    }
    QJsonObject textVersion = object;
    textVersion.insert("v", "1");
    EXPECT_FALSE(readEnvelope(textVersion).ok());
    QJsonObject numberId = object;
    numberId.insert("envelope_id", 5);
    EXPECT_FALSE(readEnvelope(numberId).ok());
    QJsonObject extra = object;
    extra.insert("route", "x");
    EXPECT_TRUE(readEnvelope(extra).ok());
}

TEST(RelayEnvelope, VersionMustBeWrittenAsAnInteger) {
    const Devices d;
    const QByteArray written = sealed(d).toJsonBytes();
    // The loop below replaces this exact spelling. If the writer changed it, the replacement would
    // find nothing and the cases would read the unchanged text.
    ASSERT_TRUE(written.contains("\"v\":1,") || written.endsWith("\"v\":1}"));
    // The spelling decides, not the value: 1.0, 1e0 and 10e-1 all equal 1 and are refused. -0 is
    // an integer and reads as 0. Version 2 reads as well, since refusing an unknown version is
    // left to open().
    const struct {
        const char* version;
        bool reads;
    } cases[] = {{"1", true},      {"2", true},    {"1.0", false}, {"1e0", false},  {"1E0", false},
                 {"10e-1", false}, {"1.5", false}, {"-0", true},   {"true", false}, {"null", false}};
    for (const auto& [version, reads] : cases) {
        QByteArray json = written;
        json.replace("\"v\":1", QByteArray("\"v\":") + version);
        const auto envelope = RelayEnvelope::fromJsonBytes(json);
        EXPECT_EQ(envelope.ok(), reads) << version;
        if (envelope.ok()) {
            EXPECT_EQ(envelope->v, QByteArray(version).toLongLong()) << version;
        }
    }
    EXPECT_FALSE(openFailure(d, RelayEnvelope::fromJsonBytes(written).value()));
}

TEST(RelayEnvelope, ExpiryTextEndsWhereTheDateEnds) {
    const Devices d;
    const RelayEnvelope envelope = sealed(d);
    // These tails are easy to miss in a log, so a failure prints them as hex.
    for (const QString& tail : {QStringLiteral("\n"), QStringLiteral(" "), QString(QChar(0)), QStringLiteral("\r\n")}) {
        RelayEnvelope trailing = envelope;
        trailing.expiresAt += tail;
        EXPECT_EQ(openFailure(d, trailing), EnvelopeFailure::malformed("expires_at")) << tail.toUtf8().toHex().data();
    }
}

TEST(EnvelopeCrypto, AnExpiryWithDigitsPastTheMillisecondIsCutToItsSecond) {
    const Devices d;
    RelayEnvelope envelope = sealed(d);
    ASSERT_EQ(envelope.expiresAt, "2026-01-31T12:00:00Z");
    // Rounded to milliseconds, .9996 would become a full second and carry the expiry to 12:00:01,
    // which was not signed. Cutting it leaves 12:00:00, and the signature holds.
    envelope.expiresAt = "2026-01-31T12:00:00.9996Z";
    EXPECT_FALSE(openFailure(d, envelope));
}

}  // namespace
