#include "HelvaneKit/link/KeychainDeviceKeyStore.h"

KeychainDeviceKeyStore::KeychainDeviceKeyStore(platform::KeyStore& keychain, QString service)
    : keychain_(keychain), service_(std::move(service)) {}

platform::Result<std::optional<QByteArray>> KeychainDeviceKeyStore::load(const QString& item) {
    return keychain_.read(service_, item);
}

platform::Outcome<> KeychainDeviceKeyStore::save(const QString& item, const QByteArray& bytes) {
    return keychain_.write(service_, item, bytes, QStringLiteral("Tavro device item ") + item);
}

platform::Outcome<> KeychainDeviceKeyStore::remove(const QString& item) {
    const platform::Result<bool> removed = keychain_.remove(service_, item);
    if (!removed) {
        return removed.error();
    }
    return {};
}
