#include "HelvaneKit/crypto/P256.h"
#include "HelvaneKit/crypto/Sha256.h"

#include <gtest/gtest.h>

namespace {

TEST(P256, SignsDigestsThatItsPublicKeyVerifies) {
    const auto key = P256PrivateKey::generate();
    ASSERT_TRUE(key);
    const QByteArray digest = Sha256::digest("message");
    const QByteArray signature = key->signDigest(digest);
    ASSERT_FALSE(signature.isEmpty());
    EXPECT_TRUE(P256PublicKey::isStrictDerSignature(signature));
    EXPECT_TRUE(key->publicKey().isValidSignature(signature, digest));
    EXPECT_FALSE(key->publicKey().isValidSignature(signature, Sha256::digest("other")));

    const auto again = P256PrivateKey::fromRaw(key->raw().view());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->publicKey(), key->publicKey());
    const auto rebuilt = P256PublicKey::fromRaw(key->publicKey().raw());
    ASSERT_TRUE(rebuilt);
    EXPECT_TRUE(rebuilt->isValidSignature(signature, digest));
}

TEST(P256, RefusesLooseDerAndBadKeys) {
    const auto key = P256PrivateKey::generate();
    const QByteArray digest = Sha256::digest("message");
    const QByteArray signature = key->signDigest(digest);
    EXPECT_FALSE(key->publicKey().isValidSignature(signature + QByteArray(1, '\0'), digest));
    EXPECT_FALSE(key->publicKey().isValidSignature(signature.chopped(1), digest));
    EXPECT_FALSE(P256PublicKey::fromRaw(QByteArray(64, '\0')));
    EXPECT_FALSE(P256PublicKey::fromRaw(QByteArray(65, '\x04')));
    EXPECT_FALSE(P256PrivateKey::fromRaw(QByteArray(32, '\0')));
    EXPECT_FALSE(P256PrivateKey::fromRaw(QByteArray(32, '\xff')));  // above the group order
}

}  // namespace
