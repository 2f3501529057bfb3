#pragma once

#include "HelvaneKit/link/DeviceKeyStore.h"
#include "Platform/keychain/KeyStore.h"

// The device's items kept in the user's keychain, one keychain item per
// device item under one service. Saving several items writes them one by
// one; when one fails, those already written get their earlier contents
// back.
class KeychainDeviceKeyStore final : public DeviceKeyStore {
public:
    KeychainDeviceKeyStore(platform::KeyStore& keychain, QString service);

    QCoro::Task<platform::KeyringResult<std::optional<QByteArray>>> load(QString item) override;
    QCoro::Task<platform::KeyringOutcome> save(QString item, QByteArray bytes) override;
    QCoro::Task<platform::KeyringOutcome> remove(QString item) override;
    QCoro::Task<platform::KeyringOutcome> saveAll(QMap<QString, QByteArray> items) override;

private:
    platform::KeyStore& keychain_;
    QString service_;
};
