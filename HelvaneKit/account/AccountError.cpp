/*
 * Builds account errors through named factories, which fill in the fields their kind uses and
 * leave the rest at their defaults. Keyring failures are first turned into a fixed status number,
 * and `errorDescription` later picks the sentence by kind.
 */
#include "HelvaneKit/account/AccountError.h"

AccountError AccountError::keychain(qint64 status) {
    AccountError error(Kind::keychain);
    error.keychainStatus_ = status;
    return error;
}

AccountError AccountError::server(int status, QString code, QString message) {
    AccountError error(Kind::server);
    error.status_ = status;
    error.code_ = std::move(code);
    error.message_ = std::move(message);
    return error;
}

// The sentence shares `message_` with server errors, so `kind()` tells which of the two it is.
AccountError AccountError::transport(QString text) {
    AccountError error(Kind::transport);
    error.message_ = std::move(text);
    return error;
}

AccountError AccountError::notEnrolled() {
    return AccountError(Kind::notEnrolled);
}

AccountError AccountError::needsPairing() {
    return AccountError(Kind::needsPairing);
}

AccountError AccountError::fromKeyring(const platform::KeyringFailure& failure) {
    using Kind = platform::KeyringFailure::Kind;
    // `Kind` here is the keyring's enum, hiding the class's own. A timeout, for example, becomes
    // -3 and reads "Keyring error -3".
    switch (failure.kind) {
    case Kind::locked:
        return keychain(keyringLocked);
    case Kind::timedOut:
        return keychain(keyringTimedOut);
    case Kind::unavailable:
        return keychain(keyringUnavailable);
    case Kind::denied:
        return keychain(keyringDenied);
    case Kind::missing:
        return keychain(keyringMissing);
    case Kind::refused:
        // Leaves the switch for the shared return below, which also catches a value outside the
        // enum.
        break;
    }
    return keychain(keyringRefused);
}

QString AccountError::errorDescription() const {
    switch (kind_) {
    case Kind::keychain:
        return QStringLiteral("Keyring error ") + QString::number(keychainStatus_);
    case Kind::server:
        return message_ + QStringLiteral(" (") + code_ + QStringLiteral(")");
    case Kind::transport:
        return message_;
    case Kind::notEnrolled:
        return QStringLiteral("This device is not enrolled yet.");
    case Kind::needsPairing:
        return QStringLiteral("Your account already has a trusted device. Pair this one from it.");
    }
    return {};
}
