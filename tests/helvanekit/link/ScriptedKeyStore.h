#pragma once

#include "HelvaneKit/link/DeviceKeyStore.h"

#include <QHash>
#include <QSet>
#include <QStringList>

// A device key store in memory whose reads and writes can be made to fail,
// as a locked or broken keychain would, and that counts what it was asked.
class ScriptedKeyStore final : public DeviceKeyStore {
public:
    QCoro::Task<platform::KeyringResult<std::optional<QByteArray>>> load(QString item) override {
        loads.append(item);
        if (unreadable) {
            co_return platform::keyringFailure(platform::KeyringFailure::Kind::locked,
                                               QStringLiteral("The keyring is locked."));
        }
        co_return items.contains(item) ? std::optional<QByteArray>(items.value(item)) : std::nullopt;
    }
    QCoro::Task<platform::KeyringOutcome> save(QString item, QByteArray bytes) override {
        if (unreadable || refusedSaves.contains(item)) {
            co_return platform::keyringFailure(platform::KeyringFailure::Kind::refused,
                                               QStringLiteral("The keyring refused the change."));
        }
        saves.append(item);
        items.insert(item, bytes);
        co_return platform::KeyringOutcome();
    }
    // All or nothing: one refused item keeps every item as it was.
    QCoro::Task<platform::KeyringOutcome> saveAll(QMap<QString, QByteArray> batch) override {
        for (auto item = batch.cbegin(); item != batch.cend(); ++item) {
            if (unreadable || refusedSaves.contains(item.key())) {
                co_return platform::keyringFailure(platform::KeyringFailure::Kind::refused,
                                                   QStringLiteral("The keyring refused the change."));
            }
        }
        for (auto item = batch.cbegin(); item != batch.cend(); ++item) {
            saves.append(item.key());
            items.insert(item.key(), item.value());
        }
        co_return platform::KeyringOutcome();
    }
    QCoro::Task<platform::KeyringOutcome> remove(QString item) override {
        items.remove(item);
        co_return platform::KeyringOutcome();
    }

    QHash<QString, QByteArray> items;
    bool unreadable = false;
    QSet<QString> refusedSaves;
    QStringList loads;
    QStringList saves;
};
