/*
 * Checks HPKE sealing and opening against a published vector, against altered input and against
 * itself with fresh keys. The vector test fixes the ephemeral key, which is normally random, and
 * follows the values from key agreement through the key schedule to the ciphertext. The other
 * tests rely on open() returning an empty optional on failure, which is distinct from an opened
 * message of no bytes.
 */
#include "HelvaneKit/crypto/Hpke.h"

#include <gtest/gtest.h>

namespace {

QByteArray hexBytes(const char* text) {
    return QByteArray::fromHex(text);
}

// RFC 9180, appendix A.2.1: DHKEM(X25519, HKDF-SHA256), HKDF-SHA256,
// ChaCha20Poly1305, base mode.
struct Rfc9180 {
    QByteArray info = hexBytes("4f6465206f6e2061204772656369616e2055726e");
    // The Em pair is the sender's ephemeral key, whose public half is sent as enc; the Rm pair
    // belongs to the recipient.
    QByteArray skEm = hexBytes("f4ec9b33b792c372c1d2c2063507b684ef925b8c75a42dbcbf57d63ccd381600");
    QByteArray pkEm = hexBytes("1afa08d3dec047a643885163f1180476fa7ddb54c6a8029ea33f95796bf2ac4a");
    QByteArray skRm = hexBytes("8057991eef8f1f1af18f4a9491d16a1ce333f695d4db8e38da75975c4478e0fb");
    QByteArray pkRm = hexBytes("4310ee97d88cc1f088a5576c77ab0cf5c3ac797f3d95139c6c84b5429c59662a");
    QByteArray sharedSecret = hexBytes("0bb6202e9deea7bd6d04b1f90d84b28bfff86969887a6487502c23681ad6ccda");
    QByteArray key = hexBytes("ad2744de8e17f4ebba575b3f5f5a8fa1f69c2a07f6e7500bc60ca6e3e3ec1c91");
    QByteArray baseNonce = hexBytes("5c4d98150661b848853b547f");
    QByteArray pt = hexBytes("4265617574792069732074727574682c20747275746820626561757479");
    QByteArray aad = hexBytes("436f756e742d30");
    // Holds the encrypted text with the tag appended: the 29 bytes of pt plus 16 give 45.
    QByteArray ct =
        hexBytes("1c5250d8034ec2b784ba2cfd69dbdb8af406cfe3ff938e131f0def8c8b60b4db21993c62ce81883d2dd1b51a28");
};

TEST(Hpke, ReproducesTheRfcVectorByteForByte) {
    const Rfc9180 v;
    const auto ephemeral = X25519PrivateKey::fromRaw(v.skEm);
    const auto recipient = X25519PrivateKey::fromRaw(v.skRm);
    ASSERT_TRUE(ephemeral && recipient);
    EXPECT_EQ(recipient->publicKey().toHex(), v.pkRm.toHex());

    // Looks at the intermediate values first, so a mismatch shows whether the agreement or the key
    // schedule went wrong. The comparisons use hex to keep failure messages readable.
    const auto setup = Hpke::setupSender(v.pkRm, v.info, *ephemeral);
    ASSERT_TRUE(setup.ok());
    EXPECT_EQ(setup->enc.toHex(), v.pkEm.toHex());
    EXPECT_EQ(setup->context.sharedSecret.exposed().toHex(), v.sharedSecret.toHex());
    EXPECT_EQ(setup->context.key.exposed().toHex(), v.key.toHex());
    EXPECT_EQ(setup->context.baseNonce.exposed().toHex(), v.baseNonce.toHex());

    // Passing the ephemeral key makes the seal repeatable; without that last argument enc and
    // ciphertext would differ on each run.
    const auto sealed = Hpke::seal(v.pkRm, v.info, v.aad, v.pt, &*ephemeral);
    ASSERT_TRUE(sealed.ok());
    EXPECT_EQ(sealed->enc.toHex(), v.pkEm.toHex());
    EXPECT_EQ(sealed->ciphertext.toHex(), v.ct.toHex());

    // The recipient starts from its own private key and the sender's enc, and must arrive at the
    // same key and nonce as the sender did.
    const auto context = Hpke::setupRecipient(*recipient, v.pkEm, v.info);
    ASSERT_TRUE(context);
    EXPECT_EQ(context->key, setup->context.key);
    EXPECT_EQ(context->baseNonce, setup->context.baseNonce);
    EXPECT_EQ(Hpke::open(*recipient, v.pkEm, v.info, v.aad, v.ct), v.pt);
}

// Each check alters one input and leaves the others as in the vector: the ciphertext, the info,
// the aad, the length of enc, and last the recipient's key.
TEST(Hpke, OpensNothingThatWasChanged) {
    const Rfc9180 v;
    const auto recipient = X25519PrivateKey::fromRaw(v.skRm);
    QByteArray flipped = v.ct;
    // Flips a single bit in the fourth byte; the tag covers the whole ciphertext, so that is
    // enough to refuse it.
    flipped[3] = static_cast<char>(flipped[3] ^ 1);
    EXPECT_FALSE(Hpke::open(*recipient, v.pkEm, v.info, v.aad, flipped));
    EXPECT_FALSE(Hpke::open(*recipient, v.pkEm, v.info + "x", v.aad, v.ct));
    EXPECT_FALSE(Hpke::open(*recipient, v.pkEm, v.info, QByteArray("Count-1"), v.ct));
    EXPECT_FALSE(Hpke::open(*recipient, v.pkEm.left(31), v.info, v.aad, v.ct));
    const auto other = X25519PrivateKey::generate();
    EXPECT_FALSE(Hpke::open(*other, v.pkEm, v.info, v.aad, v.ct));
}

TEST(Hpke, RefusesAnAllZeroSharedSecret) {
    const Rfc9180 v;
    // The zero point and other low-order points make the agreement zero,
    // which anyone could compute: neither side may use it.
    const QByteArray zeroPoint(32, '\0');
    const auto sealed = Hpke::seal(zeroPoint, v.info, {}, v.pt);
    ASSERT_FALSE(sealed.ok());
    // A refusal must also carry a text that says why.
    EXPECT_FALSE(sealed.error().message.isEmpty());
    const auto recipient = X25519PrivateKey::fromRaw(v.skRm);
    EXPECT_FALSE(Hpke::open(*recipient, zeroPoint, v.info, v.aad, v.ct));
}

TEST(Hpke, FreshSealsDifferAndOpen) {
    const auto recipient = X25519PrivateKey::generate();
    ASSERT_TRUE(recipient);
    const QByteArray info("line one\nline two");
    const auto first = Hpke::seal(recipient->publicKey(), info, {}, QByteArray("hello"));
    const auto second = Hpke::seal(recipient->publicKey(), info, {}, QByteArray("hello"));
    ASSERT_TRUE(first.ok() && second.ok());
    // No ephemeral key is given, so each seal draws a new one and equal input gives a different
    // enc.
    EXPECT_NE(first->enc, second->enc);
    EXPECT_EQ(first->ciphertext.size(), 5 + 16);
    EXPECT_EQ(Hpke::open(*recipient, first->enc, info, {}, first->ciphertext), QByteArray("hello"));
    EXPECT_EQ(Hpke::open(*recipient, second->enc, info, {}, second->ciphertext), QByteArray("hello"));
    // An empty message still seals to a tag that has to be checked. The result must be an optional
    // that holds empty bytes, not nullopt.
    const auto empty = Hpke::seal(recipient->publicKey(), info, {}, {});
    ASSERT_TRUE(empty.ok());
    EXPECT_EQ(Hpke::open(*recipient, empty->enc, info, {}, empty->ciphertext), QByteArray());
}

}  // namespace
