/*
 * Follows a signed action proof from the phone's signer to the verifier. prove() signs the digest
 * of a canonical message made of the action's kind, id, nonce, time and fields; verify() rebuilds
 * that message from what the receiver expects, so a difference in one of them shows up as a bad
 * signature. The checks run in a fixed order and the nonce enters the NonceBook last, which makes
 * a proof good for one use. The signing key comes through a DeviceKeyStore, tried here over a
 * store in memory, one that cannot be read and the desktop keychain; await() runs the asynchronous
 * loads to their end.
 */
#include "HelvaneKit/crypto/Base64.h"
#include "HelvaneKit/crypto/Sha256.h"
#include "HelvaneKit/link/ActionCanonical.h"
#include "HelvaneKit/link/ActionVerifier.h"
#include "HelvaneKit/link/DirectCoding.h"
#include "HelvaneKit/link/KeychainDeviceKeyStore.h"
#include "HelvaneKit/link/TestOnlySoftwareActionSigner.h"
#include "Platform/keychain/MemoryKeyStore.h"
#include "Platform/keychain/SecretServiceKeyStore.h"
#include "support/Await.h"

#include <QUuid>

#include <gtest/gtest.h>

using testsupport::await;

namespace {

using Failure = ActionVerifier::Failure;
using std::chrono::milliseconds;

// A fixed time a quarter of a second past the full one, so a proof that dropped its milliseconds
// would not compare equal.
const QDateTime now = QDateTime::fromMSecsSinceEpoch(1769850307250, Qt::UTC);

// Builds the expected encoding by hand, independently of ActionCanonical: a four-byte length,
// highest byte first, then the bytes. "id" becomes 00 00 00 02 69 64, and a length of 300 would be
// written 00 00 01 2c.
QByteArray item(const QByteArray& bytes) {
    QByteArray out(4, '\0');
    out[0] = static_cast<char>((bytes.size() >> 24) & 0xff);
    out[1] = static_cast<char>((bytes.size() >> 16) & 0xff);
    out[2] = static_cast<char>((bytes.size() >> 8) & 0xff);
    out[3] = static_cast<char>(bytes.size() & 0xff);
    return out + bytes;
}

// A phone with a key of its own: the keychain starts empty, so loadOrCreate() makes a new key. The
// order of the members matters, because they are initialised as declared and each one is built
// from the one before.
struct Phone {
    platform::MemoryKeyStore keychain;
    KeychainDeviceKeyStore store{keychain, "test.device"};
    TestOnlySoftwareActionSigner signer = await(TestOnlySoftwareActionSigner::loadOrCreate(store)).value();
};

// Also signed under approvalAnswer below: to the proof the fields are just a list of texts,
// whatever the kind.
const QStringList fields = ActionCanonical::commandFields("ls -la", "~/code");

TEST(ActionCanonical, LengthPrefixesEveryItemInBytes) {
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(1000, Qt::UTC);
    // The opening text has no length prefix; the items after it do. The time is the decimal text
    // of its milliseconds, and an empty field list adds nothing behind it.
    EXPECT_EQ(ActionCanonical::message(DirectKind::commandRun, "id", "nonce", at, {}),
              QByteArray("helvane phone action proof v1") + item("command.run") + item("id") + item("nonce") +
                  item("1000"));
    const QStringList approval =
        ActionCanonical::approvalFields(true, false, "Bash", "R\u00e9sum\u00e9", std::nullopt, std::nullopt);
    // Absent values become empty texts instead of being left out, so a later field cannot slide
    // into the place of an earlier one.
    EXPECT_EQ(approval, (QStringList{"allow=1", "always=0", "Bash", "R\u00e9sum\u00e9", "", ""}));
    const QByteArray message = ActionCanonical::message(DirectKind::approvalAnswer, "r", "n", at, approval);
    // The last eight zero bytes are the two empty fields, each nothing but a length of 0.
    EXPECT_TRUE(message.endsWith(item("R\xc3\xa9sum\xc3\xa9") + QByteArray(8, '\0')));
    // Six characters, but each é takes two bytes in UTF-8, so the length is 8. Counting characters
    // would give another message and a signature that does not match.
    EXPECT_EQ(item("R\xc3\xa9sum\xc3\xa9").left(4), QByteArray::fromHex("00000008"));
    // A time before 1970 keeps its minus sign in the text.
    EXPECT_TRUE(
        ActionCanonical::message(DirectKind::commandRun, "i", "n", QDateTime::fromMSecsSinceEpoch(-5, Qt::UTC), {})
            .endsWith(item("-5")));
    EXPECT_EQ(ActionCanonical::digest(DirectKind::commandRun, "i", "n", at, fields),
              Sha256::digest(ActionCanonical::message(DirectKind::commandRun, "i", "n", at, fields)));
}

TEST(ActionCanonical, NoncesAreFreshUrlSafeText) {
    const QString nonce = *ActionCanonical::newNonce();
    // Unpadded Base64 carries six bits a character, so 22 characters hold 16 bytes.
    EXPECT_EQ(nonce.size(), 22);
    EXPECT_TRUE(Base64::decodeUrl(nonce));
    EXPECT_NE(nonce, *ActionCanonical::newNonce());
}

TEST(ActionVerifier, AcceptsAFreshProofOnceAndRefusesAReplay) {
    Phone phone;
    // "Run it" is the reason handed to the signer. verify() takes no such text, so it is not part
    // of what is proved.
    const auto proof = ActionCanonical::prove(phone.signer, DirectKind::commandRun, "c1", fields, "Run it", now);
    ASSERT_TRUE(proof.ok());
    EXPECT_EQ(proof->issuedAt, now);
    // One book has to serve both calls, since it is the sole memory of used nonces.
    NonceBook book;
    const auto key = std::optional(phone.signer.publicKey());
    EXPECT_EQ(ActionVerifier::verify(*proof, DirectKind::commandRun, "c1", fields, key, ActionCanonical::commandTTL,
                                     book, now),
              std::nullopt);
    // Ten seconds later the proof is still fresh and its signature still good, so the refusal
    // comes from the book.
    EXPECT_EQ(ActionVerifier::verify(*proof, DirectKind::commandRun, "c1", fields, key, ActionCanonical::commandTTL,
                                     book, now.addSecs(10)),
              Failure::replayed);
    // The entry lasts until sixty seconds after now, here both the issue time and the time of
    // first use; the refused replay did not extend it.
    EXPECT_EQ(book.used.value(proof->nonce), now.addSecs(60));
}

TEST(ActionVerifier, ChecksInOrder) {
    Phone phone;
    const auto key = std::optional(phone.signer.publicKey());
    const ActionProof proof =
        ActionCanonical::prove(phone.signer, DirectKind::approvalAnswer, "r1", fields, "", now).value();
    // Each check gets a new book. The same proof is accepted twice below, and with a shared book
    // the second time would end as replayed.
    const auto check = [&](const std::optional<ActionProof>& p, DirectKind kind, const QString& id,
                           const QStringList& f, const std::optional<P256PublicKey>& k, const QDateTime& at) {
        NonceBook book;
        return ActionVerifier::verify(p, kind, id, f, k, ActionCanonical::approvalTTL, book, at);
    };
    const DirectKind answer = DirectKind::approvalAnswer;
    // Proof and key are both absent here: the missing proof is reported first.
    EXPECT_EQ(check(std::nullopt, answer, "r1", fields, std::nullopt, now), Failure::missing);
    EXPECT_EQ(check(proof, answer, "r1", fields, std::nullopt, now), Failure::noKey);
    // Seven characters are too few and sixty-five too many. The nonce is signed as well, so these
    // proofs have a wrong signature too; getting malformed shows that the form is checked earlier.
    for (const QString& nonce : {QString(7, 'a'), QString(65, 'a')}) {
        ActionProof odd = proof;
        odd.nonce = nonce;
        EXPECT_EQ(check(odd, answer, "r1", fields, key, now), Failure::malformed);
    }
    // Three texts that are not the exact form of a signature: a trailing space, the URL alphabet,
    // and valid Base64 with one byte too many. The added "-" keeps the second one different even
    // when the signature happens to contain neither "+" nor "/".
    for (const QString& signature :
         {proof.signature + " ", QString(proof.signature).replace('+', '-').replace('/', '_') + "-",
          Base64::encode(Base64::decode(proof.signature).value() + "x")}) {
        ActionProof odd = proof;
        odd.signature = signature;
        EXPECT_EQ(check(odd, answer, "r1", fields, key, now), Failure::malformed) << signature.toStdString();
    }
    // The age limit is inclusive: exactly 60 s old passes and one millisecond more is stale.
    EXPECT_EQ(check(proof, answer, "r1", fields, key, now.addMSecs(60000)), std::nullopt);
    EXPECT_EQ(check(proof, answer, "r1", fields, key, now.addMSecs(60001)), Failure::stale);
    // A proof from a phone whose clock runs ahead is accepted up to 30 s early, again inclusive.
    EXPECT_EQ(check(proof, answer, "r1", fields, key, now.addMSecs(-30000)), std::nullopt);
    EXPECT_EQ(check(proof, answer, "r1", fields, key, now.addMSecs(-30001)), Failure::stale);
    // From here on the proof is fresh and well formed but one signed item differs in turn: the
    // kind, the id, the fields, then the time.
    EXPECT_EQ(check(proof, DirectKind::commandRun, "r1", fields, key, now), Failure::badSignature);
    EXPECT_EQ(check(proof, answer, "r2", fields, key, now), Failure::badSignature);
    EXPECT_EQ(check(proof, answer, "r1", {"ls -la", "~"}, key, now), Failure::badSignature);
    ActionProof shifted = proof;
    // One millisecond is far inside the time window, so what fails is the signature over the issue
    // time.
    shifted.issuedAt = proof.issuedAt.addMSecs(1);
    EXPECT_EQ(check(shifted, answer, "r1", fields, key, now), Failure::badSignature);

    // A replay with a wrong signature is a bad signature, and never enters the book.
    NonceBook book;
    ASSERT_EQ(ActionVerifier::verify(proof, answer, "r1", fields, key, ActionCanonical::approvalTTL, book, now),
              std::nullopt);
    // The nonce is already in the book, yet the answer is badSignature and not replayed: the book
    // is asked after the signature.
    EXPECT_EQ(ActionVerifier::verify(proof, answer, "r2", fields, key, ActionCanonical::approvalTTL, book, now),
              Failure::badSignature);
    // The failed attempt in between left the first record in place.
    EXPECT_EQ(ActionVerifier::verify(proof, answer, "r1", fields, key, ActionCanonical::approvalTTL, book, now),
              Failure::replayed);
    EXPECT_EQ(ActionVerifier::description(Failure::replayed), "This confirmation was already used.");
}

TEST(ActionVerifier, RebuildsTheMillisecondFromTheWire) {
    Phone phone;
    // With 999 ms, cutting or rounding to seconds on the way through JSON would change the signed
    // text, and the proof would fail.
    const QDateTime odd = QDateTime::fromMSecsSinceEpoch(1769850307999, Qt::UTC);
    const ActionProof proof =
        ActionCanonical::prove(phone.signer, DirectKind::commandRun, "c", fields, "", odd).value();
    const QJsonObject wire = proof.toJson();
    const ActionProof received = ActionProof::fromJson(wire).value();
    NonceBook book;
    EXPECT_EQ(ActionVerifier::verify(received, DirectKind::commandRun, "c", fields, phone.signer.publicKey(),
                                     ActionCanonical::commandTTL, book, odd),
              std::nullopt);
}

// A peer that keeps finer times than the millisecond signs the millisecond
// count rounded half away from zero, and may write more digits on the wire.
TEST(ActionVerifier, AWireTimeFinerThanTheMillisecondVerifiesAtTheRoundedOne) {
    Phone phone;
    const qint64 second = 1769850307000;  // 2026-01-31T09:05:07Z
    const struct {
        const char* wire;
        // Worked out: .1235 s is 123.5 ms, and the half goes up to 124; .9999 s is 999.9 ms and
        // carries into the next second as 1000; .123456789 s is 123.456789 ms and goes down to
        // 123.
        qint64 signedMilliseconds;
    } cases[] = {
        {"2026-01-31T09:05:07.1236Z", second + 124},      {"2026-01-31T09:05:07.1234Z", second + 123},
        {"2026-01-31T09:05:07.1235Z", second + 124},      {"2026-01-31T09:05:07.9999Z", second + 1000},
        {"2026-01-31T09:05:07.123456789Z", second + 123},
    };
    for (const auto& [wire, signedMilliseconds] : cases) {
        const QString nonce = *ActionCanonical::newNonce();
        const QDateTime signedAt = QDateTime::fromMSecsSinceEpoch(signedMilliseconds, Qt::UTC);
        // Signed directly instead of through prove(), to stand for a peer that signs the rounded
        // time but writes a finer one.
        const QByteArray signature =
            phone.signer.sign(ActionCanonical::digest(DirectKind::commandRun, "c", nonce, signedAt, fields), "")
                .value();
        // Put together as text so that the extra digits reach the decoder just as written;
        // toJson() would start from a time already held in milliseconds.
        const QByteArray json = QByteArray(R"({"issued_at":")") + wire + R"(","nonce":")" + nonce.toUtf8() +
                                R"(","signature":")" + Base64::encode(signature).toUtf8() + R"("})";
        const auto received = DirectCoding::decodeBody<ActionProof>(json);
        ASSERT_TRUE(received.ok()) << wire;
        // The rounding happens while decoding, so the verifier gets the very millisecond that was
        // signed.
        EXPECT_EQ(received->issuedAt, signedAt) << wire;
        NonceBook book;
        EXPECT_EQ(ActionVerifier::verify(*received, DirectKind::commandRun, "c", fields, phone.signer.publicKey(),
                                         ActionCanonical::commandTTL, book, signedAt),
                  std::nullopt)
            << wire;
    }
}

TEST(NonceBook, PrunesOnlyPastFiveHundredTwelve) {
    NonceBook book;
    for (int i = 0; i < 512; ++i) {
        // The first ten expire at now, the other 502 a minute later.
        EXPECT_TRUE(book.use(QString::number(i), i < 10 ? now : now.addSecs(60), now));
    }
    // One second on, the ten have expired, but the book holds exactly 512 and pruning needs more
    // than that before the new entry goes in.
    EXPECT_TRUE(book.use("late", now.addSecs(60), now.addSecs(1)));
    EXPECT_EQ(book.used.size(), 513);  // 512 entries were not pruned
    EXPECT_TRUE(book.use("later", now.addSecs(60), now.addSecs(1)));
    // 513 entries less the ten expired make 503, and the new one brings them to 504.
    EXPECT_EQ(book.used.size(), 504);  // 513 were, dropping the ten expired ones
    EXPECT_FALSE(book.use("later", now.addSecs(90), now.addSecs(2)));
    // An entry that ends exactly now no longer blocks its nonce. This holds without pruning, as
    // the book is well below its limit.
    EXPECT_TRUE(book.use("later", now.addSecs(90), now.addSecs(60)));
}

TEST(TestOnlySoftwareActionSigner, KeepsItsKeyInTheKeyStore) {
    platform::MemoryKeyStore keychain;
    KeychainDeviceKeyStore store(keychain, "test.device");
    const auto first = await(TestOnlySoftwareActionSigner::loadOrCreate(store));
    ASSERT_TRUE(first.ok());
    EXPECT_FALSE(first->isSecureEnclave());
    const auto stored = keychain.item("test.device", "action_sw");
    ASSERT_TRUE(stored);
    // The stored secret is the private key alone, 32 bytes for P-256; the public key is derived
    // from it on loading.
    EXPECT_EQ(stored->secret.size(), 32);
    const auto second = await(TestOnlySoftwareActionSigner::loadOrCreate(store));
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(second->publicKey(), first->publicKey());
    const QByteArray digest = Sha256::digest("x");
    // Signing with the second signer and checking against the first one's public key shows that
    // the private half came back too, not merely an equal public key.
    EXPECT_TRUE(first->publicKey().isValidSignature(second->sign(digest, "any reason").value(), digest));

    // An unreadable stored key is replaced; a store that refuses is an error.
    ASSERT_TRUE(await(keychain.write("test.device", "action_sw", QByteArray(32, '\0'), "x")).ok());
    const auto replaced = await(TestOnlySoftwareActionSigner::loadOrCreate(store));
    ASSERT_TRUE(replaced.ok());
    EXPECT_NE(replaced->publicKey(), first->publicKey());
    platform::MemoryKeyStore empty;
    empty.setRefusing(true);
    KeychainDeviceKeyStore refusing(empty, "test.device");
    EXPECT_FALSE(await(TestOnlySoftwareActionSigner::loadOrCreate(refusing)).ok());
}

// A key store that cannot be read, as a locked keychain.
class UnreadableStore final : public DeviceKeyStore {
public:
    // A failed read differs from a successful one that finds nothing: only the latter may lead to
    // a new key.
    QCoro::Task<platform::KeyringResult<std::optional<QByteArray>>> load(QString) override {
        co_return platform::keyringFailure(platform::KeyringFailure::Kind::locked,
                                           QStringLiteral("The keyring is locked."));
    }
    QCoro::Task<platform::KeyringOutcome> save(QString, QByteArray) override {
        // Saving reports success, so an attempted overwrite would cause no error and can be seen
        // by this count alone.
        ++saves;
        co_return platform::KeyringOutcome();
    }
    QCoro::Task<platform::KeyringOutcome> remove(QString) override { co_return platform::KeyringOutcome(); }
    QCoro::Task<platform::KeyringOutcome> saveAll(QMap<QString, QByteArray>) override {
        ++saves;
        co_return platform::KeyringOutcome();
    }
    // Counts both ways of writing, save() and saveAll().
    int saves = 0;
};

TEST(TestOnlySoftwareActionSigner, NeverReplacesAKeyItCouldNotRead) {
    UnreadableStore store;
    const auto signer = await(TestOnlySoftwareActionSigner::loadOrCreate(store));
    ASSERT_FALSE(signer.ok());
    // The store's own message comes through unchanged, so the user can learn that the keyring is
    // locked.
    EXPECT_EQ(signer.error().message, "The keyring is locked.");
    // A write here would have replaced a key that may still be there once the keyring is unlocked.
    EXPECT_EQ(store.saves, 0);
}

}  // namespace

namespace {

// The real desktop keychain (the test session's gnome-keyring over the
// Secret Service): the key survives a second load.
TEST(TestOnlySoftwareActionSigner, KeepsItsKeyInTheDesktopKeychain) {
    platform::SecretServiceKeyStore keychain;
    // A random service name keeps each run apart from entries of other runs, so the first load has
    // to create a key.
    const QString service = "app.cuewell.tests.device." + QUuid::createUuid().toString(QUuid::WithoutBraces);
    KeychainDeviceKeyStore store(keychain, service);
    const auto first = await(TestOnlySoftwareActionSigner::loadOrCreate(store));
    ASSERT_TRUE(first.ok()) << first.error().message.toStdString();
    const auto second = await(TestOnlySoftwareActionSigner::loadOrCreate(store));
    ASSERT_TRUE(second.ok()) << second.error().message.toStdString();
    EXPECT_EQ(second->publicKey(), first->publicKey());
    // The desktop keychain outlives the test, so the entry is taken out again.
    EXPECT_TRUE(await(store.remove("action_sw")).ok());
}

}  // namespace
