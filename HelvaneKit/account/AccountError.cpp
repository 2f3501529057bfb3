#include "HelvaneKit/account/AccountError.h"

#include "Platform/keychain/SecretServiceKeyStore.h"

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

AccountError AccountError::fromKeyring(const platform::Failure& failure) {
    if (failure.message == platform::SecretServiceKeyStore::lockedText()) {
        return keychain(keyringLocked);
    }
    if (failure.message.startsWith(u"The keyring didn't answer within ")) {
        return keychain(keyringTimedOut);
    }
    if (failure.message.startsWith(u"The keyring didn't answer")) {
        return keychain(keyringUnavailable);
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
