#pragma once

#include "HelvaneKit/crypto/P256.h"
#include "HelvaneKit/link/ActionProof.h"
#include "HelvaneKit/link/ActionVerifier.h"
#include "HelvaneKit/link/DirectKind.h"
#include "HelvaneKit/link/NonceBook.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <chrono>
#include <mutex>
#include <optional>

// The Mac's lasting memory of the action-proof nonces it accepted, so that
// a signed approval or command cannot be replayed, not even after a
// restart: every proof is checked under one lock, and an accepted nonce is
// saved to the ledger file (written whole, flushed and renamed, its folder
// flushed too) before the proof counts. A ledger file that cannot be read
// at start makes every proof issued before that start count as used.
class NonceLedger {
public:
    // Loads the ledger file, first removing the temporary files of saves
    // that never finished; without a file the nonces live in memory only.
    NonceLedger(std::optional<QString> url, const QDateTime& now);

    // Nothing when the proof is accepted and its nonce recorded; otherwise
    // why not. `notRecorded` when the nonce could not be saved: the proof is
    // then refused, and still counts as used from now on.
    std::optional<ActionVerifier::Failure> verify(const std::optional<ActionProof>& proof, DirectKind kind,
                                                  const QString& id, const QStringList& fields,
                                                  const std::optional<P256PublicKey>& key,
                                                  std::chrono::milliseconds ttl, const QDateTime& now);

    // Replaces the file with the bytes so that it is never seen torn;
    // creates its folder (mode 0700) first. False when it could not.
    static bool write(const QByteArray& bytes, const QString& url);

private:
    const std::optional<QString> url_;
    std::mutex lock_;
    NonceBook book_;
    std::optional<QDateTime> distrustBefore_;
};
