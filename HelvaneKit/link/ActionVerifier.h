#pragma once

#include "HelvaneKit/crypto/P256.h"
#include "HelvaneKit/link/ActionProof.h"
#include "HelvaneKit/link/DirectKind.h"
#include "HelvaneKit/link/NonceBook.h"

#include <QDateTime>
#include <QStringList>

#include <chrono>
#include <optional>

// Checks the proof an action carries against the phone's action key: its
// shape, its age, its signature over the action as the Mac rebuilt it, and
// that its nonce was never used. The nonce is recorded only once the
// signature holds, so forged or stale proofs never fill the book.
class ActionVerifier {
public:
    enum class Failure {
        missing,
        noKey,
        malformed,
        stale,
        replayed,
        badSignature,
        notRecorded,
    };
    static QString description(Failure failure);

    // Nothing when the proof is accepted (its nonce is then used up).
    static std::optional<Failure> verify(const std::optional<ActionProof>& proof, DirectKind kind, const QString& id,
                                         const QStringList& fields, const std::optional<P256PublicKey>& key,
                                         std::chrono::milliseconds ttl, NonceBook& nonces, const QDateTime& now);
};
