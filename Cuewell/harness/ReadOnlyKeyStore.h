#pragma once

#include "Platform/keychain/KeyStore.h"

// A key store that reads through another one and refuses to write or
// remove anything, saying so in the log: a harness run uses the user's keys
// but never changes them.
class ReadOnlyKeyStore final : public platform::KeyStore {
public:
    explicit ReadOnlyKeyStore(platform::KeyStore& inner) : inner_(inner) {}

    QCoro::Task<platform::KeyringResult<std::optional<QByteArray>>> read(QString service, QString account) override;
    QCoro::Task<platform::KeyringOutcome> write(QString service, QString account, QByteArray secret,
                                                QString label) override;
    QCoro::Task<platform::KeyringResult<bool>> remove(QString service, QString account) override;

private:
    platform::KeyStore& inner_;
};
