/*
 * Tests P-256 keys and ECDSA signatures over SHA-256 digests, using OpenSSL directly as a second
 * reader of the signatures. Keys go through their raw form and back, damaged signatures and
 * impossible keys must be refused, and a helper takes signatures apart to look at s. Signing is
 * held to the low s, while verification has to take both forms.
 */
#include "HelvaneKit/crypto/P256.h"
#include "HelvaneKit/crypto/Sha256.h"

#include <openssl/bn.h>
#include <openssl/ec.h>
#include <openssl/ecdsa.h>
#include <openssl/obj_mac.h>

#include <memory>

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

    // A key rebuilt from its raw bytes must give the same public key, and the rebuilt public key
    // must accept the earlier signature.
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
    // One byte too many after the DER structure, then one byte too few.
    EXPECT_FALSE(key->publicKey().isValidSignature(signature + QByteArray(1, '\0'), digest));
    EXPECT_FALSE(key->publicKey().isValidSignature(signature.chopped(1), digest));
    // The point (0, 0) does not satisfy the curve equation. The next line fails on length: the raw
    // form is 64 bytes, X and Y without a leading format byte.
    EXPECT_FALSE(P256PublicKey::fromRaw(QByteArray(64, '\0')));
    EXPECT_FALSE(P256PublicKey::fromRaw(QByteArray(65, '\x04')));
    // A private key must lie between 1 and n - 1, so zero is refused.
    EXPECT_FALSE(P256PrivateKey::fromRaw(QByteArray(32, '\0')));
    EXPECT_FALSE(P256PrivateKey::fromRaw(QByteArray(32, '\xff')));  // above the group order
}

// Takes a DER signature apart with OpenSSL. If parsing fails, signature stays null, and the
// methods must not be called then; the test asserts it first.
struct SignatureParts {
    std::unique_ptr<ECDSA_SIG, decltype(&ECDSA_SIG_free)> signature{nullptr, ECDSA_SIG_free};
    std::unique_ptr<EC_GROUP, decltype(&EC_GROUP_free)> group{EC_GROUP_new_by_curve_name(NID_X9_62_prime256v1),
                                                              EC_GROUP_free};

    explicit SignatureParts(const QByteArray& der) {
        // The parser moves the pointer it is given, so it gets a local one.
        const auto* at = reinterpret_cast<const unsigned char*>(der.constData());
        signature.reset(d2i_ECDSA_SIG(nullptr, &at, static_cast<long>(der.size())));
    }
    const BIGNUM* s() const { return ECDSA_SIG_get0_s(signature.get()); }
    const BIGNUM* order() const { return EC_GROUP_get0_order(group.get()); }
    // The order n is odd, so the shift gives (n - 1) / 2 and exactly one of s and n - s passes.
    // With n = 7 the half is 3: s = 3 is low and its mirror 4 is high.
    bool lowS() const {
        std::unique_ptr<BIGNUM, decltype(&BN_free)> half(BN_new(), BN_free);
        BN_rshift1(half.get(), order());
        return BN_cmp(s(), half.get()) <= 0;
    }
    // The other signature of the same (r): s replaced by n - s.
    QByteArray mirrored() const {
        // A copy is needed because the new signature takes ownership of r, while the original
        // still owns its own.
        BIGNUM* r = BN_dup(ECDSA_SIG_get0_r(signature.get()));
        BIGNUM* otherS = BN_new();
        BN_sub(otherS, order(), s());
        std::unique_ptr<ECDSA_SIG, decltype(&ECDSA_SIG_free)> other(ECDSA_SIG_new(), ECDSA_SIG_free);
        // From here on other owns both numbers, so they are not freed separately.
        ECDSA_SIG_set0(other.get(), r, otherS);
        // The first call, without a target, only returns the length; the second writes the bytes
        // and moves the write pointer past them.
        QByteArray der(i2d_ECDSA_SIG(other.get(), nullptr), Qt::Uninitialized);
        auto* write = reinterpret_cast<unsigned char*>(der.data());
        i2d_ECDSA_SIG(other.get(), &write);
        return der;
    }
};

// Without normalizing, about half of all signatures would have a high s, so 200 low ones in a row
// cannot be luck.
TEST(P256, SignsWithTheLowSOnlyAndVerifiesEither) {
    const auto key = P256PrivateKey::generate();
    ASSERT_TRUE(key);
    int lowS = 0;
    int highMirrorsAccepted = 0;
    for (int i = 0; i < 200; ++i) {
        const QByteArray digest = Sha256::digest(QByteArray::number(i));
        const QByteArray signature = key->signDigest(digest);
        ASSERT_TRUE(P256PublicKey::isStrictDerSignature(signature)) << i;
        ASSERT_TRUE(key->publicKey().isValidSignature(signature, digest)) << i;
        const SignatureParts parts(signature);
        ASSERT_TRUE(parts.signature) << i;
        lowS += parts.lowS() ? 1 : 0;
        // A peer may send the high one: it verifies too.
        const QByteArray high = parts.mirrored();
        EXPECT_FALSE(SignatureParts(high).lowS()) << i;
        highMirrorsAccepted += key->publicKey().isValidSignature(high, digest) ? 1 : 0;
    }
    EXPECT_EQ(lowS, 200);
    EXPECT_EQ(highMirrorsAccepted, 200);
}

}  // namespace
