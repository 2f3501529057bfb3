// Cases from Wycheproof's public test vectors, trimmed into vectors/ with
// their tcId, checked against our primitives.

#include "HelvaneKit/crypto/ChaCha20Poly1305.h"
#include "HelvaneKit/crypto/Ed25519.h"
#include "HelvaneKit/crypto/Hkdf.h"
#include "HelvaneKit/crypto/P256.h"
#include "HelvaneKit/crypto/Sha256.h"
#include "HelvaneKit/crypto/X25519.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Loads the case list of one vector file. A file that is missing or cannot be parsed gives an
// empty array, over which the tests' loops would pass without checking a thing; the lower bound of
// 20 cases turns that into a failure.
QJsonArray casesOf(const char* name) {
    QFile file(QStringLiteral(TAVRO_CRYPTO_VECTORS "/") + QString::fromLatin1(name) + QStringLiteral(".json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    const QJsonArray cases = QJsonDocument::fromJson(file.readAll()).object().value("cases").toArray();
    EXPECT_GE(cases.size(), 20) << name;
    return cases;
}

// Decodes a hex field; a missing field gives empty bytes.
QByteArray bytes(const QJsonObject& c, const char* key) {
    return QByteArray::fromHex(c.value(QLatin1String(key)).toString().toLatin1());
}

// Names the case in failure messages, since one test runs through a whole file.
std::string label(const QJsonObject& c) {
    return "tcId " + std::to_string(c.value("tcId").toInt()) + " " + c.value("comment").toString().toStdString();
}

// Compares whole flag names; a case without flags has none set.
bool hasFlag(const QJsonObject& c, const char* flag) {
    return c.value("flags").toArray().contains(QJsonValue(QLatin1String(flag)));
}

TEST(Wycheproof, X25519) {
    int zeroSecrets = 0;
    for (const QJsonValue& value : casesOf("x25519_test")) {
        const QJsonObject c = value.toObject();
        const auto key = X25519PrivateKey::fromRaw(bytes(c, "private"));
        ASSERT_TRUE(key) << label(c);
        const std::optional<SecretBytes> shared = key->sharedSecret(bytes(c, "public"));
        const QString result = c.value("result").toString();
        // Has to come before the result is looked at. A flagged case marked acceptable would
        // otherwise reach the branch below, which also lets a returned secret pass if it equals
        // the expected one; here the key agreement must refuse.
        if (hasFlag(c, "ZeroSharedSecret")) {
            ++zeroSecrets;
            EXPECT_FALSE(shared) << label(c);
        } else if (result == "valid") {
            ASSERT_TRUE(shared) << label(c);
            EXPECT_EQ(shared->exposed().toHex(), bytes(c, "shared").toHex()) << label(c);
        } else if (result == "acceptable") {
            // Acceptable leaves the choice open: refusing is fine, but a secret that is returned
            // must be the right one.
            EXPECT_TRUE(!shared || shared->exposed() == bytes(c, "shared")) << label(c);
        } else {
            EXPECT_FALSE(shared) << label(c);
        }
    }
    // Makes sure the flagged branch ran at least once, so a trimmed file cannot drop it unnoticed.
    EXPECT_GT(zeroSecrets, 0);
}

TEST(Wycheproof, Ed25519) {
    for (const QJsonValue& value : casesOf("ed25519_test")) {
        const QJsonObject c = value.toObject();
        // Keys and signatures go in as the file has them, so one of the wrong length must also
        // come back as false.
        const bool valid = Ed25519PrivateKey::verify(bytes(c, "publicKey"), bytes(c, "msg"), bytes(c, "sig"));
        EXPECT_EQ(valid, c.value("result").toString() == "valid") << label(c);
    }
}

TEST(Wycheproof, ChaCha20Poly1305) {
    for (const QJsonValue& value : casesOf("chacha20_poly1305_test")) {
        const QJsonObject c = value.toObject();
        // Our functions keep the tag at the end of the ciphertext, while the vectors list the two
        // apart.
        const QByteArray sealed = bytes(c, "ct") + bytes(c, "tag");
        const auto opened = ChaCha20Poly1305::open(bytes(c, "key"), bytes(c, "iv"), bytes(c, "aad"), sealed);
        // Valid cases are checked in both directions. For the others only opening is tried, as
        // there is no correct sealing to compare with.
        if (c.value("result").toString() == "valid") {
            EXPECT_EQ(ChaCha20Poly1305::seal(bytes(c, "key"), bytes(c, "iv"), bytes(c, "aad"), bytes(c, "msg")), sealed)
                << label(c);
            EXPECT_EQ(opened, bytes(c, "msg")) << label(c);
        } else {
            EXPECT_FALSE(opened) << label(c);
        }
    }
}

TEST(Wycheproof, HkdfSha256) {
    for (const QJsonValue& value : casesOf("hkdf_sha256_test")) {
        const QJsonObject c = value.toObject();
        // HKDF with SHA-256 can give at most 255 * 32 = 8160 bytes, so a larger size has to yield
        // no key material.
        const auto okm = Hkdf::derive(bytes(c, "ikm"), bytes(c, "salt"), bytes(c, "info"), c.value("size").toInt());
        if (c.value("result").toString() == "valid") {
            ASSERT_TRUE(okm) << label(c);
            EXPECT_EQ(okm->exposed().toHex(), bytes(c, "okm").toHex()) << label(c);
        } else {
            EXPECT_FALSE(okm) << label(c);
        }
    }
}

TEST(Wycheproof, EcdsaP256Der) {
    for (const QJsonValue& value : casesOf("ecdsa_secp256r1_sha256_test")) {
        const QJsonObject c = value.toObject();
        const QByteArray point = bytes(c, "publicKey");
        // The vectors give an uncompressed point: one format byte, then 32 bytes each for X and Y.
        // Our reader takes only the 64 coordinate bytes, hence the mid(1).
        ASSERT_EQ(point.size(), 65) << label(c);
        const auto key = P256PublicKey::fromRaw(point.mid(1));
        // The key must load in each case, valid or not, so a false result below comes from the
        // signature and not from a refused key.
        ASSERT_TRUE(key) << label(c);
        const bool valid = key->isValidSignature(bytes(c, "sig"), Sha256::digest(bytes(c, "msg")));
        // Anything not marked valid must be refused.
        EXPECT_EQ(valid, c.value("result").toString() == "valid") << label(c);
    }
}

}  // namespace
