/*
 * Handles P-256 keys and ECDSA signatures over 32-byte digests, with raw bytes at the edges and
 * OpenSSL objects built afresh inside the calls. A public key is accepted only after its 64 raw
 * bytes decode to a point on the curve, and a private key gets its public half through that same
 * check. Signing ends in withLowS, while verification applies the strict DER check before OpenSSL
 * sees the signature. Failures come back as an empty optional, an empty array or false.
 */
#include "HelvaneKit/crypto/P256.h"

#include "HelvaneKit/crypto/OpenSslHandles.h"
#include "HelvaneKit/crypto/SecureRandom.h"

#include <openssl/core_names.h>
#include <openssl/obj_mac.h>

namespace {

const unsigned char* p256Bytes(QByteArrayView view) {
    return reinterpret_cast<const unsigned char*>(view.data());
}

OpenSslHandle<EC_GROUP> curve() {
    return OpenSslHandle<EC_GROUP>(EC_GROUP_new_by_curve_name(NID_X9_62_prime256v1));
}

// Raw keys are the bare x and y coordinates; OpenSSL expects the marker 0x04 for an uncompressed
// point in front, making 65 bytes out of 64.
QByteArray uncompressed(QByteArrayView raw) {
    QByteArray point(1, '\x04');
    point.append(raw);
    return point;
}

// The key as an EVP_PKEY: the public point always, the private scalar when
// given.
OpenSslHandle<EVP_PKEY> evpKey(QByteArrayView publicRaw, const BIGNUM* privateScalar) {
    const QByteArray point = uncompressed(publicRaw);
    OpenSslHandle<OSSL_PARAM_BLD> builder(OSSL_PARAM_BLD_new());
    char group[] = "prime256v1";
    if (!builder || OSSL_PARAM_BLD_push_utf8_string(builder.get(), OSSL_PKEY_PARAM_GROUP_NAME, group, 0) != 1 ||
        OSSL_PARAM_BLD_push_octet_string(builder.get(), OSSL_PKEY_PARAM_PUB_KEY, point.constData(),
                                         static_cast<size_t>(point.size())) != 1) {
        return nullptr;
    }
    // The builder keeps a reference to the scalar until OSSL_PARAM_BLD_to_param runs, so the
    // caller's number must live at least that long.
    if (privateScalar && OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_PRIV_KEY, privateScalar) != 1) {
        return nullptr;
    }
    OpenSslHandle<OSSL_PARAM> params(OSSL_PARAM_BLD_to_param(builder.get()));
    OpenSslHandle<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new_from_name(nullptr, "EC", nullptr));
    EVP_PKEY* key = nullptr;
    // The selection has to match what was pushed: a key pair when a scalar was given, otherwise
    // the public key alone.
    if (!params || !context || EVP_PKEY_fromdata_init(context.get()) != 1 ||
        EVP_PKEY_fromdata(context.get(), &key, privateScalar ? EVP_PKEY_KEYPAIR : EVP_PKEY_PUBLIC_KEY, params.get()) !=
            1) {
        return nullptr;
    }
    return OpenSslHandle<EVP_PKEY>(key);
}

// Reads one minimal, non-negative DER INTEGER at `at`; its magnitude goes
// to `value` and `at` moves past it.
bool readInteger(QByteArrayView der, qsizetype& at, QByteArray& value) {
    if (at + 2 > der.size() || static_cast<unsigned char>(der[at]) != 0x02) {
        return false;
    }
    const qsizetype length = static_cast<unsigned char>(der[at + 1]);
    at += 2;
    // 33 bytes is the longest a 256-bit number can need: 32 of magnitude and a leading zero that
    // keeps it positive.
    if (length == 0 || length > 33 || at + length > der.size()) {
        return false;
    }
    const auto first = static_cast<unsigned char>(der[at]);
    if (first & 0x80) {
        return false;  // negative
    }
    // A leading zero is allowed only before a byte with its top bit set: 00 80 passes, 00 7F does
    // not, nor does a lone 00. Testing the length first keeps the read of the second byte inside
    // the integer.
    if (first == 0x00 && (length == 1 || !(static_cast<unsigned char>(der[at + 1]) & 0x80))) {
        return false;  // a zero byte that is not needed
    }
    value = der.sliced(at, length).toByteArray();
    at += length;
    return true;
}

// True for 1 to n - 1, where n is the group's order. A leading zero byte left by readInteger
// doesn't change the value.
bool inScalarRange(const QByteArray& magnitude, const EC_GROUP* group) {
    OpenSslHandle<BIGNUM> number(BN_bin2bn(p256Bytes(magnitude), static_cast<int>(magnitude.size()), nullptr));
    return number && !BN_is_zero(number.get()) && BN_cmp(number.get(), EC_GROUP_get0_order(group)) < 0;
}

// The same signature with s in the lower half of the group's order: (r, s)
// and (r, n - s) both verify, and strict verifiers (many phone platforms)
// take only the low one. Empty when the library fails.
QByteArray withLowS(const QByteArray& der) {
    // d2i_ECDSA_SIG moves the pointer it is given, so it gets this local copy.
    const unsigned char* at = p256Bytes(der);
    OpenSslHandle<ECDSA_SIG> signature(d2i_ECDSA_SIG(nullptr, &at, static_cast<long>(der.size())));
    const OpenSslHandle<EC_GROUP> group = curve();
    OpenSslHandle<BIGNUM> half(BN_new());
    // The order n is odd, so the shift rounds down. With n = 11 the half is 5: an s of 5 stays,
    // and 6 becomes 11 - 6 = 5.
    if (!signature || !group || !half || BN_rshift1(half.get(), EC_GROUP_get0_order(group.get())) != 1) {
        return {};
    }
    const BIGNUM* r = nullptr;
    const BIGNUM* s = nullptr;
    // Both pointers are borrowed from the signature and must not be freed here.
    ECDSA_SIG_get0(signature.get(), &r, &s);
    if (BN_cmp(s, half.get()) <= 0) {
        return der;
    }
    // ECDSA_SIG_set0 replaces both numbers and frees the old ones, so r has to be duplicated even
    // though its value stays the same. If the call fails, the handles still own the new numbers
    // and free them.
    OpenSslHandle<BIGNUM> lowR(BN_dup(r));
    OpenSslHandle<BIGNUM> lowS(BN_new());
    if (!lowR || !lowS || BN_sub(lowS.get(), EC_GROUP_get0_order(group.get()), s) != 1 ||
        ECDSA_SIG_set0(signature.get(), lowR.get(), lowS.get()) != 1) {
        return {};
    }
    // The signature owns both numbers now.
    lowR.release();
    lowS.release();
    // The first call only measures and the second writes. The length is taken anew because the
    // changed s may encode to a different size.
    const int length = i2d_ECDSA_SIG(signature.get(), nullptr);
    if (length <= 0) {
        return {};
    }
    QByteArray out(length, Qt::Uninitialized);
    auto* write = reinterpret_cast<unsigned char*>(out.data());
    if (i2d_ECDSA_SIG(signature.get(), &write) != length) {
        return {};
    }
    return out;
}

}  // namespace

std::optional<P256PublicKey> P256PublicKey::fromRaw(QByteArrayView raw) {
    if (raw.size() != rawSize) {
        return std::nullopt;
    }
    const OpenSslHandle<EC_GROUP> group = curve();
    const OpenSslHandle<EC_POINT> point(group ? EC_POINT_new(group.get()) : nullptr);
    const QByteArray octets = uncompressed(raw);
    // If the curve is missing, the point is null too, and this first test stops before the group
    // is used.
    if (!point ||
        EC_POINT_oct2point(group.get(), point.get(), p256Bytes(octets), static_cast<size_t>(octets.size()), nullptr) !=
            1 ||
        EC_POINT_is_at_infinity(group.get(), point.get()) ||
        EC_POINT_is_on_curve(group.get(), point.get(), nullptr) != 1) {
        return std::nullopt;
    }
    return P256PublicKey(raw.toByteArray());
}

// Accepts one exact encoding. The smallest is 2 + 2 * 3 = 8 bytes, with two one-byte integers, and
// the largest 2 + 2 * 35 = 72, so the length always fits one byte.
bool P256PublicKey::isStrictDerSignature(QByteArrayView der) {
    // SEQUENCE with a short-form length: a P-256 signature is at most 72 bytes.
    if (der.size() < 8 || static_cast<unsigned char>(der[0]) != 0x30 ||
        static_cast<unsigned char>(der[1]) != der.size() - 2) {
        return false;
    }
    qsizetype at = 2;
    QByteArray r;
    QByteArray s;
    // The integers must fill the sequence exactly; bytes left after s make the signature invalid.
    if (!readInteger(der, at, r) || !readInteger(der, at, s) || at != der.size()) {
        return false;
    }
    const OpenSslHandle<EC_GROUP> group = curve();
    return group && inScalarRange(r, group.get()) && inScalarRange(s, group.get());
}

// Takes the finished digest and does no hashing. Either half of the order is accepted for s,
// although signDigest produces the low one.
bool P256PublicKey::isValidSignature(QByteArrayView derSignature, QByteArrayView digest) const {
    if (digest.size() != 32 || !isStrictDerSignature(derSignature)) {
        return false;
    }
    const OpenSslHandle<EVP_PKEY> key = evpKey(raw_, nullptr);
    const OpenSslHandle<EVP_PKEY_CTX> context(key ? EVP_PKEY_CTX_new(key.get(), nullptr) : nullptr);
    if (!context || EVP_PKEY_verify_init(context.get()) != 1) {
        return false;
    }
    return EVP_PKEY_verify(context.get(), p256Bytes(derSignature), static_cast<size_t>(derSignature.size()),
                           p256Bytes(digest), static_cast<size_t>(digest.size())) == 1;
}

std::optional<P256PrivateKey> P256PrivateKey::generate() {
    // A random 32-byte string falls outside 1..n-1 with a chance of about
    // 2^-32; draw again then.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const std::optional<SecretBytes> raw = SecureRandom::secret(rawSize);
        if (!raw) {
            return std::nullopt;
        }
        // fromRaw does the range check, so a draw of zero or of n and above leads to another
        // attempt, while a failing random source ends the loop at once.
        if (std::optional<P256PrivateKey> key = fromRaw(raw->view())) {
            return key;
        }
    }
    return std::nullopt;
}

std::optional<P256PrivateKey> P256PrivateKey::fromRaw(QByteArrayView raw) {
    if (raw.size() != rawSize) {
        return std::nullopt;
    }
    const OpenSslHandle<EC_GROUP> group = curve();
    OpenSslHandle<BIGNUM> scalar(BN_bin2bn(p256Bytes(raw), static_cast<int>(raw.size()), nullptr));
    OpenSslHandle<BN_CTX> numbers(BN_CTX_new());
    // The scalar must lie in 1 to n - 1. Larger values are refused rather than reduced, so two
    // different raw keys can't stand for the same scalar.
    if (!group || !scalar || !numbers || BN_is_zero(scalar.get()) ||
        BN_cmp(scalar.get(), EC_GROUP_get0_order(group.get())) >= 0) {
        return std::nullopt;
    }
    OpenSslHandle<EC_POINT> point(EC_POINT_new(group.get()));
    // The scalar goes in the generator's place with no second point, which computes the public
    // point as scalar times generator.
    if (!point || EC_POINT_mul(group.get(), point.get(), scalar.get(), nullptr, nullptr, numbers.get()) != 1) {
        return std::nullopt;
    }
    QByteArray octets(1 + P256PublicKey::rawSize, Qt::Uninitialized);
    if (EC_POINT_point2oct(group.get(), point.get(), POINT_CONVERSION_UNCOMPRESSED,
                           reinterpret_cast<unsigned char*>(octets.data()), static_cast<size_t>(octets.size()),
                           numbers.get()) != static_cast<size_t>(octets.size())) {
        return std::nullopt;
    }
    // Drops the 0x04 marker to get back to the 64-byte raw form.
    std::optional<P256PublicKey> publicKey = P256PublicKey::fromRaw(QByteArrayView(octets).sliced(1));
    if (!publicKey) {
        return std::nullopt;
    }
    return P256PrivateKey(SecretBytes(raw), std::move(*publicKey));
}

// Signs the digest as given and returns DER with a low s; empty for a digest that isn't 32 bytes
// or when the library fails.
QByteArray P256PrivateKey::signDigest(QByteArrayView digest) const {
    if (digest.size() != 32) {
        return {};
    }
    OpenSslHandle<BIGNUM> scalar(BN_bin2bn(raw_.data(), static_cast<int>(raw_.size()), nullptr));
    const OpenSslHandle<EVP_PKEY> key = scalar ? evpKey(publicKey_->raw(), scalar.get()) : nullptr;
    const OpenSslHandle<EVP_PKEY_CTX> context(key ? EVP_PKEY_CTX_new(key.get(), nullptr) : nullptr);
    if (!context || EVP_PKEY_sign_init(context.get()) != 1) {
        return {};
    }
    size_t length = 0;
    // With no buffer this call reports the largest possible size. The real signature can be
    // shorter, since DER integers vary in length, hence the truncate after the second call.
    if (EVP_PKEY_sign(context.get(), nullptr, &length, p256Bytes(digest), 32) != 1) {
        return {};
    }
    QByteArray signature(static_cast<qsizetype>(length), Qt::Uninitialized);
    if (EVP_PKEY_sign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length, p256Bytes(digest),
                      32) != 1) {
        return {};
    }
    signature.truncate(static_cast<qsizetype>(length));
    return withLowS(signature);
}
