#pragma once

#include "Platform/keychain/KeyringFailure.h"

#include <QString>
#include <QtGlobal>

// The error of the account client and its secret store: what failed, with a
// sentence a person can read. Two errors are equal when they are the same
// case with equal payloads.
class AccountError {
public:
    enum class Kind {
        keychain,
        server,
        transport,
        notEnrolled,
        needsPairing
    };

    // The statuses of the secret store's failures. The Secret Service has
    // no status numbers of its own, so each kind of keyring failure has a
    // fixed negative number.
    static constexpr qint64 keyringLocked = -1;
    static constexpr qint64 keyringUnavailable = -2;
    static constexpr qint64 keyringTimedOut = -3;
    static constexpr qint64 keyringRefused = -4;
    static constexpr qint64 keyringDenied = -5;
    static constexpr qint64 keyringMissing = -6;

    // The secret store failed with `status`.
    static AccountError keychain(qint64 status);
    // The server answered with an HTTP status of 300 or more.
    static AccountError server(int status, QString code, QString message);
    // No reply came; `text` is the whole sentence.
    static AccountError transport(QString text);
    static AccountError notEnrolled();
    static AccountError needsPairing();
    // The keychain error of a failed secret-store call, by its kind: locked,
    // no Secret Service answering, no answer in time, access denied, the
    // item gone, or another refusal.
    static AccountError fromKeyring(const platform::KeyringFailure& failure);

    Kind kind() const { return kind_; }
    // The secret store's status (keychain only).
    qint64 keychainStatus() const { return keychainStatus_; }
    // The HTTP status, the server's code and message (server only).
    int status() const { return status_; }
    const QString& code() const { return code_; }
    const QString& message() const { return message_; }
    // The sentence of a transport failure.
    const QString& transportText() const { return message_; }

    // The sentence shown to the user.
    QString errorDescription() const;

    bool operator==(const AccountError&) const = default;

private:
    explicit AccountError(Kind kind) : kind_(kind) {}

    Kind kind_;
    qint64 keychainStatus_ = 0;
    int status_ = 0;
    QString code_;
    QString message_;
};
