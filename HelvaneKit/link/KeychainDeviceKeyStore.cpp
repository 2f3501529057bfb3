/*
 * Passes single loads, saves and removals on to the keychain under one service name, and builds a
 * save of several items with rollback on top of them. The tasks use the store's members after they
 * resume, so both the store and the keychain it refers to must outlive a running task.
 */
#include "HelvaneKit/link/KeychainDeviceKeyStore.h"

#include <QStringList>

KeychainDeviceKeyStore::KeychainDeviceKeyStore(platform::KeyStore& keychain, QString service)
    : keychain_(keychain), service_(std::move(service)) {}

QCoro::Task<platform::KeyringResult<std::optional<QByteArray>>> KeychainDeviceKeyStore::load(QString item) {
    co_return co_await keychain_.read(service_, item);
}

QCoro::Task<platform::KeyringOutcome> KeychainDeviceKeyStore::save(QString item, QByteArray bytes) {
    co_return co_await keychain_.write(service_, item, bytes, QStringLiteral("Tavro device item ") + item);
}

// The bool of a successful removal is dropped: true and false both count as success.
QCoro::Task<platform::KeyringOutcome> KeychainDeviceKeyStore::remove(QString item) {
    const platform::KeyringResult<bool> removed = co_await keychain_.remove(service_, item);
    if (!removed) {
        co_return removed.error();
    }
    co_return platform::KeyringOutcome();
}

QCoro::Task<platform::KeyringOutcome> KeychainDeviceKeyStore::saveAll(QMap<QString, QByteArray> items) {
    // What each item held before, read before anything is written.
    QMap<QString, std::optional<QByteArray>> earlier;
    // A failed read ends the save here, while the keychain is still unchanged.
    for (auto item = items.cbegin(); item != items.cend(); ++item) {
        platform::KeyringResult<std::optional<QByteArray>> held = co_await load(item.key());
        if (!held) {
            co_return held.error();
        }
        earlier.insert(item.key(), std::move(held).value());
    }
    QStringList written;
    for (auto item = items.cbegin(); item != items.cend(); ++item) {
        const platform::KeyringOutcome saved = co_await save(item.key(), item.value());
        if (!saved) {
            for (const QString& name : std::as_const(written)) {
                // The first loop read each key, so the entry exists; an empty optional means there
                // was nothing before. If a and b were written and c fails, a gets its old bytes
                // back and b, new, is removed.
                const std::optional<QByteArray> before = earlier.value(name);
                if (before) {
                    (void)co_await save(name, *before);
                } else {
                    (void)co_await remove(name);
                }
            }
            co_return saved.error();
        }
        written.append(item.key());
    }
    co_return platform::KeyringOutcome();
}
