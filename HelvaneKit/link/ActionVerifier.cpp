#include "HelvaneKit/link/ActionVerifier.h"

#include "HelvaneKit/crypto/Base64.h"
#include "HelvaneKit/link/ActionCanonical.h"
#include "HelvaneKit/text/Graphemes.h"

QString ActionVerifier::description(Failure failure) {
    switch (failure) {
    case Failure::missing:
        return QStringLiteral("Confirm with Face ID on the iPhone (this request carried no proof).");
    case Failure::noKey:
        return QStringLiteral("This iPhone's Face ID key isn't known to this computer. Pair the iPhone again.");
    case Failure::malformed:
        return QStringLiteral("The Face ID proof is malformed.");
    case Failure::stale:
        return QStringLiteral("The Face ID confirmation is too old (or the phone's clock is off). Try again.");
    case Failure::replayed:
        return QStringLiteral("This confirmation was already used.");
    case Failure::badSignature:
        return QStringLiteral("The Face ID proof doesn't match this request.");
    case Failure::notRecorded:
        return QStringLiteral("This computer couldn't record this confirmation, so it wasn't used. Try again.");
    }
    return {};
}

std::optional<ActionVerifier::Failure> ActionVerifier::verify(const std::optional<ActionProof>& proof, DirectKind kind,
                                                              const QString& id, const QStringList& fields,
                                                              const std::optional<P256PublicKey>& key,
                                                              std::chrono::milliseconds ttl, NonceBook& nonces,
                                                              const QDateTime& now) {
    if (!proof) {
        return Failure::missing;
    }
    if (!key) {
        return Failure::noKey;
    }
    const qsizetype nonceLength = Graphemes::count(proof->nonce);
    if (nonceLength < 8 || nonceLength > 64) {
        return Failure::malformed;
    }
    const std::optional<QByteArray> signature = Base64::decode(proof->signature);
    if (!signature || !P256PublicKey::isStrictDerSignature(*signature)) {
        return Failure::malformed;
    }
    const qint64 age = proof->issuedAt.msecsTo(now);
    if (age > ttl.count() || age < -ActionCanonical::maxSkew.count()) {
        return Failure::stale;
    }
    const QByteArray digest = ActionCanonical::digest(kind, id, proof->nonce, proof->issuedAt, fields);
    if (!key->isValidSignature(*signature, digest)) {
        return Failure::badSignature;
    }
    const QDateTime until = proof->issuedAt.addMSecs(ttl.count() + ActionCanonical::maxSkew.count());
    if (!nonces.use(proof->nonce, until, now)) {
        return Failure::replayed;
    }
    return std::nullopt;
}
