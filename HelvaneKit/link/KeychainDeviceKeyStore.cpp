#include "HelvaneKit/link/KeychainDeviceKeyStore.h"

KeychainDeviceKeyStore::KeychainDeviceKeyStore(platform::KeyStore& keychain, QString service)
    : keychain_(keychain), service_(std::move(service)) {}

QCoro::Task<platform::Result<std::optional<QByteArray>>> KeychainDeviceKeyStore::load(QString item) {
    co_return co_await keychain_.read(service_, item);
}

QCoro::Task<platform::Outcome<>> KeychainDeviceKeyStore::save(QString item, QByteArray bytes) {
    co_return co_await keychain_.write(service_, item, bytes, QStringLiteral("Tavro device item ") + item);
}

QCoro::Task<platform::Outcome<>> KeychainDeviceKeyStore::remove(QString item) {
    const platform::Result<bool> removed = co_await keychain_.remove(service_, item);
    if (!removed) {
        co_return removed.error();
    }
    co_return platform::Outcome<>();
}
