/*
 * Encrypts one message to a recipient's public key and opens it again. The sender combines an
 * ephemeral key with the recipient's public key, the recipient combines its private key with the
 * transmitted `enc`, and both reach the same agreement. From there both sides run the same two
 * steps, encapsulatedSecret and keySchedule, to get the AEAD key and nonce. Any difference in
 * labels, order or info between the sides leads to different keys, and opening then fails on the
 * tag.
 */
#include "HelvaneKit/crypto/Hpke.h"

#include "HelvaneKit/crypto/ChaCha20Poly1305.h"
#include "HelvaneKit/crypto/Hkdf.h"

namespace {

// Identifiers of the suite (RFC 9180, section 7).
constexpr char kemId[] = {0x00, 0x20};   // DHKEM(X25519, HKDF-SHA256)
constexpr char kdfId[] = {0x00, 0x01};   // HKDF-SHA256
constexpr char aeadId[] = {0x00, 0x03};  // ChaCha20Poly1305
constexpr unsigned char baseMode = 0x00;

// The explicit length 2 matters: the identifiers contain zero bytes, at which a C-string
// constructor would stop. The result is 5 bytes, against 10 for hpkeSuite.
QByteArray kemSuite() {
    return QByteArray("KEM") + QByteArray(kemId, 2);
}

QByteArray hpkeSuite() {
    return QByteArray("HPKE") + QByteArray(kemId, 2) + QByteArray(kdfId, 2) + QByteArray(aeadId, 2);
}

// Puts version, suite and label before the input key, so equal inputs under different labels give
// unrelated results. For "eae_prk" the prefix is 7 + 5 + 7 = 19 bytes, and a 32-byte agreement
// makes 51.
std::optional<SecretBytes> labeledExtract(const QByteArray& suite, QByteArrayView salt, QByteArrayView label,
                                          QByteArrayView inputKey) {
    QByteArray prefix = QByteArray("HPKE-v1") + suite + label.toByteArray();
    // The joined input sits in SecretBytes rather than a QByteArray because the input key can be
    // the raw key agreement.
    SecretBytes material(prefix.size() + inputKey.size());
    std::copy(prefix.cbegin(), prefix.cend(), material.data());
    std::copy(inputKey.begin(), inputKey.end(), material.data() + prefix.size());
    return Hkdf::extract(salt, material.view());
}

std::optional<SecretBytes> labeledExpand(const QByteArray& suite, const SecretBytes& key, QByteArrayView label,
                                         QByteArrayView info, qsizetype length) {
    QByteArray labeledInfo;
    // The output length leads as two big-endian bytes, 32 becoming 00 20, so asking for another
    // length changes the whole output and not just its end.
    labeledInfo.append(static_cast<char>((length >> 8) & 0xFF));
    labeledInfo.append(static_cast<char>(length & 0xFF));
    labeledInfo += QByteArray("HPKE-v1") + suite + label.toByteArray() + info.toByteArray();
    return Hkdf::expand(key.view(), labeledInfo, length);
}

}  // namespace

std::optional<SecretBytes> Hpke::encapsulatedSecret(const SecretBytes& agreement, QByteArrayView enc,
                                                    QByteArrayView recipientPublicKey) {
    const QByteArray suite = kemSuite();
    const std::optional<SecretBytes> eaePrk = labeledExtract(suite, {}, "eae_prk", agreement.view());
    if (!eaePrk) {
        return std::nullopt;
    }
    // Binds the secret to both public keys. The order, `enc` then recipient, has to be the same on
    // both sides.
    const QByteArray kemContext = enc.toByteArray() + recipientPublicKey.toByteArray();
    return labeledExpand(suite, *eaePrk, "shared_secret", kemContext, 32);
}

std::optional<Hpke::Context> Hpke::keySchedule(SecretBytes sharedSecret, QByteArrayView info) {
    const QByteArray suite = hpkeSuite();
    // Base mode has no pre-shared key, yet the hash of an empty identifier still belongs in the
    // context.
    const std::optional<SecretBytes> pskIdHash = labeledExtract(suite, {}, "psk_id_hash", {});
    const std::optional<SecretBytes> infoHash = labeledExtract(suite, {}, "info_hash", info);
    // Here the shared secret is the salt and the input key is empty; swapping the two would give
    // keys no other implementation derives.
    const std::optional<SecretBytes> secret = labeledExtract(suite, sharedSecret.view(), "secret", {});
    if (!pskIdHash || !infoHash || !secret) {
        return std::nullopt;
    }
    // The context is 1 + 32 + 32 = 65 bytes: mode, identifier hash, info hash. Key and nonce use
    // the same context and differ through their labels.
    QByteArray context(1, static_cast<char>(baseMode));
    context += pskIdHash->exposed() + infoHash->exposed();
    std::optional<SecretBytes> key = labeledExpand(suite, *secret, "key", context, ChaCha20Poly1305::keySize);
    std::optional<SecretBytes> baseNonce =
        labeledExpand(suite, *secret, "base_nonce", context, ChaCha20Poly1305::nonceSize);
    if (!key || !baseNonce) {
        return std::nullopt;
    }
    // The shared secret may be moved only now, since the extraction of `secret` above reads it
    // through a view.
    return Context{std::move(sharedSecret), std::move(*key), std::move(*baseNonce)};
}

platform::Result<Hpke::SenderSetup> Hpke::setupSender(QByteArrayView recipientPublicKey, QByteArrayView info,
                                                      const X25519PrivateKey& ephemeral) {
    const std::optional<SecretBytes> agreement = ephemeral.sharedSecret(recipientPublicKey);
    if (!agreement) {
        return platform::fail(QStringLiteral("The recipient's key is not a usable X25519 public key."));
    }
    const QByteArray enc = ephemeral.publicKey();
    std::optional<SecretBytes> shared = encapsulatedSecret(*agreement, enc, recipientPublicKey);
    // A failed encapsulation skips the key schedule, so both failures end in the one error below.
    std::optional<Context> context = shared ? keySchedule(std::move(*shared), info) : std::nullopt;
    if (!context) {
        return platform::fail(QStringLiteral("The HPKE key schedule failed."));
    }
    return SenderSetup{enc, std::move(*context)};
}

std::optional<Hpke::Context> Hpke::setupRecipient(const X25519PrivateKey& recipient, QByteArrayView enc,
                                                  QByteArrayView info) {
    // `enc` arrives with the message, so its size is checked before it is used as a public key.
    if (enc.size() != encSize) {
        return std::nullopt;
    }
    const std::optional<SecretBytes> agreement = recipient.sharedSecret(enc);
    if (!agreement) {
        return std::nullopt;
    }
    // The recipient's public key is derived from its own private key, so it matches what the
    // sender used only if the sender had the right key.
    std::optional<SecretBytes> shared = encapsulatedSecret(*agreement, enc, recipient.publicKey());
    if (!shared) {
        return std::nullopt;
    }
    return keySchedule(std::move(*shared), info);
}

platform::Result<Hpke::Sealed> Hpke::seal(QByteArrayView recipientPublicKey, QByteArrayView info,
                                          QByteArrayView associatedData, QByteArrayView plaintext,
                                          const X25519PrivateKey* ephemeral) {
    // Declared outside the block because `ephemeral` may point into it until the setup is done.
    std::optional<X25519PrivateKey> drawn;
    if (!ephemeral) {
        drawn = X25519PrivateKey::generate();
        if (!drawn) {
            return platform::fail(QStringLiteral("The system gave no random bytes for the ephemeral key."));
        }
        ephemeral = &*drawn;
    }
    const platform::Result<SenderSetup> setup = setupSender(recipientPublicKey, info, *ephemeral);
    if (!setup) {
        return setup.error();
    }
    // Key and nonce follow entirely from the recipient key, info and ephemeral key. A caller that
    // passes its own ephemeral key must therefore not reuse it for a second message with the same
    // recipient and info.
    const std::optional<QByteArray> ciphertext =
        ChaCha20Poly1305::seal(setup->context.key.view(), setup->context.baseNonce.view(), associatedData, plaintext);
    if (!ciphertext) {
        return platform::fail(QStringLiteral("The message could not be encrypted."));
    }
    return Sealed{setup->enc, *ciphertext};
}

std::optional<QByteArray> Hpke::open(const X25519PrivateKey& recipient, QByteArrayView enc, QByteArrayView info,
                                     QByteArrayView associatedData, QByteArrayView ciphertext) {
    // A failed setup and a failed tag check both return nothing, so the caller can't tell them
    // apart.
    const std::optional<Context> context = setupRecipient(recipient, enc, info);
    if (!context) {
        return std::nullopt;
    }
    return ChaCha20Poly1305::open(context->key.view(), context->baseNonce.view(), associatedData, ciphertext);
}
