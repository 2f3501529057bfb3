// Our HPKE against an independent implementation (the @hpke packages of the
// npm registry, run with node): each side opens what the other sealed.

#include "HelvaneKit/crypto/Hpke.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// Runs one peer process per request: JSON goes in on standard input, JSON comes back on standard
// output. The checks are EXPECT because ASSERT cannot be used in a function that returns a value,
// so after a failure the caller still gets an object, empty if the output was not JSON.
QJsonObject askPeer(const QJsonObject& request) {
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    EXPECT_FALSE(node.isEmpty()) << "node is needed for the HPKE cross-check";
    QProcess peer;
    peer.start(node, {QStringLiteral(TAVRO_HPKE_PEER), QStringLiteral(TAVRO_NODE_MODULES)});
    EXPECT_TRUE(peer.waitForStarted(30000));
    peer.write(QJsonDocument(request).toJson(QJsonDocument::Compact));
    // Ends the peer's input, so a peer that reads to the end of its input can go on to answer.
    peer.closeWriteChannel();
    EXPECT_TRUE(peer.waitForFinished(60000));
    EXPECT_EQ(peer.exitCode(), 0) << peer.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(peer.readAllStandardOutput()).object();
}

QString hex(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex());
}

// A missing field turns into empty bytes, so it shows up as a failed comparison in the caller.
QByteArray unhex(const QJsonValue& value) {
    return QByteArray::fromHex(value.toString().toLatin1());
}

// Info shaped like an envelope's: lines joined by line feeds.
const QByteArray
    info("helvane relay envelope v1\nenv-1\nmsg-1\nproj\nmac\nphone\nprompter.answer\n2026-01-31T09:05:07Z");
// Holds two-byte UTF-8 letters, so the exchange covers bytes outside ASCII. The t after the first
// pair is no hex digit and so ends the escape.
const QByteArray plaintext = QByteArray("{\"ask_id\":\"a\",\"done\":true,\"seq\":0,\"text\":\"\xc3\xa9t\xc3\xa9\"}");

// The key pair is made for this one run, so its private half can be handed to the peer. Enc has to
// travel with the ciphertext, as the recipient needs it to derive the same key.
TEST(HpkeInterop, ThePeerOpensWhatWeSeal) {
    const auto recipient = X25519PrivateKey::generate();
    ASSERT_TRUE(recipient);
    const auto sealed = Hpke::seal(recipient->publicKey(), info, {}, plaintext);
    ASSERT_TRUE(sealed.ok());
    const QJsonObject answer = askPeer({{"op", "open"},
                                        {"sk", hex(recipient->raw().exposed())},
                                        {"enc", hex(sealed->enc)},
                                        {"info", hex(info)},
                                        {"aad", ""},
                                        {"ct", hex(sealed->ciphertext)}});
    EXPECT_EQ(unhex(answer.value("pt")), plaintext) << answer.value("error").toString().toStdString();
}

TEST(HpkeInterop, WeOpenWhatThePeerSeals) {
    const QJsonObject keys = askPeer({{"op", "keys"}});
    const auto recipient = X25519PrivateKey::fromRaw(unhex(keys.value("sk")));
    ASSERT_TRUE(recipient);
    // Both sides must derive the same public key from the private one before any sealing is
    // compared.
    EXPECT_EQ(recipient->publicKey(), unhex(keys.value("pk")));
    const QJsonObject sealed =
        askPeer({{"op", "seal"}, {"pk", keys.value("pk")}, {"info", hex(info)}, {"aad", ""}, {"pt", hex(plaintext)}});
    const QByteArray enc = unhex(sealed.value("enc"));
    const QByteArray ciphertext = unhex(sealed.value("ct"));
    EXPECT_EQ(Hpke::open(*recipient, enc, info, {}, ciphertext), plaintext);
    // The info goes into the key derivation, so one added character gives another key and the
    // opening fails, although enc and ciphertext are the ones that opened just above.
    EXPECT_FALSE(Hpke::open(*recipient, enc, info + "!", {}, ciphertext));
}

}  // namespace
