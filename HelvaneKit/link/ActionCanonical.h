#pragma once

#include "HelvaneKit/link/ActionProof.h"
#include "HelvaneKit/link/DirectKind.h"
#include "Platform/result/Result.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

class ActionSigner;

// The canonical message an action proof signs: the domain label, then the
// kind's wire name, the action's id, the nonce, the signing time in whole
// milliseconds and the action's own fields, each prefixed with its UTF-8
// byte length as four big-endian bytes. Length prefixes, not separators,
// keep the items apart, so no text can shift into its neighbour.
class ActionCanonical {
public:
    static QByteArray label();
    static constexpr std::chrono::milliseconds approvalTTL{60'000};
    static constexpr std::chrono::milliseconds commandTTL{30'000};
    // How far a proof's time may lie ahead of the verifier's clock, and the
    // extra time a used nonce is remembered.
    static constexpr std::chrono::milliseconds maxSkew{30'000};

    // "allow=1"/"allow=0", "always=1"/"always=0", tool, summary, detail or
    // "", folder or "".
    static QStringList approvalFields(bool allow, bool always, const QString& tool, const QString& summary,
                                      const std::optional<QString>& detail, const std::optional<QString>& folder);
    static QStringList commandFields(const QString& command, const QString& folder);

    static QByteArray message(DirectKind kind, const QString& id, const QString& nonce, const QDateTime& issuedAt,
                              const QStringList& fields);
    static QByteArray digest(DirectKind kind, const QString& id, const QString& nonce, const QDateTime& issuedAt,
                             const QStringList& fields);
    // 16 random bytes as 22 characters of unpadded URL-safe base64; nothing
    // when the system's random source fails.
    static std::optional<QString> newNonce();

    // A fresh proof for the action, signed now (rounded to the millisecond).
    // The signer's failure is passed on unchanged.
    static platform::Result<ActionProof> prove(const ActionSigner& signer, DirectKind kind, const QString& id,
                                               const QStringList& fields, const QString& reason, const QDateTime& now);
};
