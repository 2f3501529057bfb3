#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

// The nonces of accepted action proofs, each with the time until which it
// stays used. Not synchronised: its owner serialises access.
struct NonceBook {
    QHash<QString, QDateTime> used;

    // True when the nonce was fresh and is now recorded until `until`; false
    // when it is still in use. Past 512 entries, expired ones are dropped
    // first.
    bool use(const QString& nonce, const QDateTime& until, const QDateTime& now);
};
