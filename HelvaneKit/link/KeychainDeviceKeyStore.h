#pragma once

#include "HelvaneKit/link/DeviceKeyStore.h"
#include "Platform/keychain/KeyStore.h"

// The device's items kept in the user's keychain, one keychain item per
// device item under one service.
class KeychainDeviceKeyStore final : public DeviceKeyStore {
public:
    KeychainDeviceKeyStore(platform::KeyStore& keychain, QString service);

    platform::Result<std::optional<QByteArray>> load(const QString& item) override;
    platform::Outcome<> save(const QString& item, const QByteArray& bytes) override;
    platform::Outcome<> remove(const QString& item) override;

private:
    platform::KeyStore& keychain_;
    QString service_;
};
