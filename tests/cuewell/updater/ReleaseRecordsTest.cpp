// The feed's record, the order of versions, the addresses the updater may
// ask, and the signature check under the release proofs.

#include "Cuewell/updater/ReleaseFeed.h"
#include "Cuewell/updater/ReleaseKeys.h"
#include "Cuewell/updater/UpdateRelease.h"
#include "Cuewell/updater/Updater.h"
#include "HelvaneKit/crypto/Ed25519.h"

#include <gtest/gtest.h>

namespace {

// Pieces are compared as numbers, which puts 1.10 above 1.9. Missing pieces at the end count as 0,
// so 1.2 and 1.2.0 are equal and neither is newer. Empty pieces are dropped rather than counted:
// "1..3" reads as 1.3 and beats 1.2. A piece that is no plain number, such as "2-beta" or " 2",
// counts as 0, while "+3" still reads as 3.
TEST(ReleaseVersion, ComparesNumberByNumber) {
    struct Case {
        const char* a;
        const char* b;
        bool newer;
    };
    const Case cases[] = {
        {"1.10", "1.9", true},    {"1.9", "1.10", false}, {"1.2", "1.2.0", false}, {"1.2.0", "1.2", false},
        {"1.2.1", "1.2", true},   {"1..2", "1.2", false}, {"1..3", "1.2", true},   {"2-beta", "1", false},
        {"2-beta", "0", false},   {" 2", "1", false},     {" 2", "0", false},      {"+3", "2", true},
        {"-1", "0", false},       {"2", "2", false},      {"", "0", false},        {"0.0.1", "", true},
        {"1.2.3", "1.2.x", true}, {"10", "9.99", true},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Updater::isNewer(test.a, test.b), test.newer) << test.a << " vs " << test.b;
    }
}

// The version and zip_sha256 are required, the other fields optional. An optional field that is
// present with the wrong type refuses the whole record instead of being left empty, and so does a
// size that is not whole, such as 4.5. The digest's length is not judged here: "ab12" passes
// through as it stands.
TEST(UpdateRelease, DecodesTheRecordAndRefusesWrongTypes) {
    struct Case {
        const char* body;
        std::optional<UpdateRelease> release;
    };
    const QString digest = QStringLiteral("ab12");
    const Case cases[] = {
        {R"({"version":"1.2","zip_sha256":"ab12"})", UpdateRelease{"1.2", digest, {}, {}, {}}},
        {R"({"version":"1.2","zip_sha256":"ab12","zip_size":42,"notes":["a","b"],"zip_url":"https://x/y.zip"})",
         UpdateRelease{"1.2", digest, 42, QStringList{"a", "b"}, QStringLiteral("https://x/y.zip")}},
        // Other keys are passed over.
        {R"({"version":"1.2","zip_sha256":"ab12","signature":"xyz","size":"big"})",
         UpdateRelease{"1.2", digest, {}, {}, {}}},
        {R"({"zip_sha256":"ab12"})", std::nullopt},
        {R"({"version":"1.2"})", std::nullopt},
        {R"({"version":1.2,"zip_sha256":"ab12"})", std::nullopt},
        {R"({"version":"1.2","zip_sha256":12})", std::nullopt},
        {R"({"version":"1.2","zip_sha256":"ab12","zip_size":"42"})", std::nullopt},
        {R"({"version":"1.2","zip_sha256":"ab12","zip_size":4.5})", std::nullopt},
        {R"({"version":"1.2","zip_sha256":"ab12","notes":"one line"})", std::nullopt},
        {R"({"version":"1.2","zip_sha256":"ab12","notes":["a",2]})", std::nullopt},
        {R"({"version":"1.2","zip_sha256":"ab12","zip_url":7})", std::nullopt},
        {R"(["version","1.2"])", std::nullopt},
        {R"({"version":"1.2","zip_sha256":"ab12")", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(UpdateRelease::decode(test.body), test.release) << test.body;
    }
}

TEST(ReleaseFeed, AsksOnlyOverHttpsOrThisComputer) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://updates.example.org/releases/latest/download/", true},
        {"http://127.0.0.1:8080/feed/", true},
        {"http://localhost/feed/", true},
        {"http://[::1]:80/feed/", true},
        {"http://updates.example.org/feed/", false},
        {"http://127.0.0.1.example.org/feed/", false},
        {"ftp://127.0.0.1/feed/", false},
        {"file:///tmp/feed/", false},
        {"https:///no-host", false},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(ReleaseFeed::allowed(QUrl(test.url)), test.allowed) << test.url;
    }
    EXPECT_EQ(ReleaseFeed::appending(QUrl("https://x/releases/latest/download/"), "version.json"),
              QUrl("https://x/releases/latest/download/version.json"));
    EXPECT_EQ(ReleaseFeed::appending(QUrl("https://x/feed"), "Cuewell.zip"), QUrl("https://x/feed/Cuewell.zip"));
}

// RFC 8032, section 7.1, tests 1 to 3: secret key, public key, message,
// signature.
TEST(ReleaseSignatures, TheVerifierPassesTheRfc8032Vectors) {
    struct Vector {
        const char* secret;
        const char* publicKey;
        const char* message;
        const char* signature;
    };
    // Neighbouring literals join into one string, so each signature is 128 hex digits, or 64
    // bytes, however it is split. The first vector signs the empty message.
    const Vector vectors[] = {
        {"9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60",
         "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a", "",
         "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25bf5f0595bb"
         "e2"
         "4655141438e7a100b"},
        {"4ccd089b28ff96da9db6c346ec114e0f5b8a319f35aba624da8cf6ed4fb8a6fb",
         "3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c", "72",
         "92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da085ac1e43e15996e458f3613d0f11d8c387b2eaeb4302"
         "ae"
         "eb00d291612bb0c00"},
        {"c5aa8df43f9f837bedb7442f31dcb7b166d38535076f094b85ce3a2e0b4458f7",
         "fc51cd8e6218a1a38da47ed00230f0580816ed13ba3303ac5deb911548908025", "af82",
         "6291d657deec24024827e69c3abe01a30ce548a284743a445e3680d7db5ac3ac18ff9b538d16f290ae67f760984dc6594a7c15e9716ed"
         "28"
         "dc027beceea1ec40a"},
    };
    for (const Vector& vector : vectors) {
        const QByteArray key = QByteArray::fromHex(vector.publicKey);
        const QByteArray message = QByteArray::fromHex(vector.message);
        const QByteArray signature = QByteArray::fromHex(vector.signature);
        const auto secret = Ed25519PrivateKey::fromRaw(QByteArray::fromHex(vector.secret));
        ASSERT_TRUE(secret.has_value());
        EXPECT_EQ(secret->publicKey(), key);
        // Ed25519 signatures are deterministic: the same key and message give the same bytes, so
        // the result can be compared with the published one directly.
        EXPECT_EQ(secret->sign(message), signature);
        EXPECT_TRUE(Ed25519PrivateKey::verify(key, message, signature)) << vector.message;
        QByteArray changed = signature;
        // One flipped bit must be enough to fail the check. The XOR yields an int, hence the cast
        // back to char.
        changed[10] = char(changed[10] ^ 0x01);
        EXPECT_FALSE(Ed25519PrivateKey::verify(key, message, changed));
        // The signature covers the message's full length, so one byte more must fail, for the
        // empty message as well.
        EXPECT_FALSE(Ed25519PrivateKey::verify(key, message + "x", signature));
    }
}

// Exactly one key is expected, in its raw 32-byte form. The id is 16 characters in lower case, and
// other tests compare it with the id read from a signed bundle, so its form must stay stable.
TEST(ReleaseKeys, TheTestBuildTrustsItsOwnKeyByItsShortId) {
    const QList<QByteArray> keys = ReleaseKeys::trusted();
    // This stops the test before first() could be called on an empty list.
    ASSERT_EQ(keys.size(), 1);
    EXPECT_EQ(keys.first().size(), 32);
    const QString id = ReleaseKeys::id(keys.first());
    EXPECT_EQ(id.size(), 16);
    EXPECT_EQ(id, id.toLower());
}

}  // namespace
