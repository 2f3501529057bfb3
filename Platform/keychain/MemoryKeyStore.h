#pragma once

#include "Platform/keychain/KeyStore.h"

#include <QHash>
#include <QMutex>

namespace platform {

// A keychain held in memory, for unit tests: every call is answered at
// once. It can be told to refuse writes and deletions, as a locked or
// broken keychain would.
class MemoryKeyStore final : public KeyStore {
public:
    struct Item {
        QByteArray secret;
        QString label;
        bool operator==(const Item&) const = default;
    };

    QCoro::Task<KeyringResult<std::optional<QByteArray>>> read(QString service, QString account) override;
    QCoro::Task<KeyringOutcome> write(QString service, QString account, QByteArray secret, QString label) override;
    QCoro::Task<KeyringResult<bool>> remove(QString service, QString account) override;

    std::optional<Item> item(const QString& service, const QString& account) const;
    void setRefusing(bool refusing);
    // How many calls the store has answered.
    int calls() const;

private:
    static QString keyOf(const QString& service, const QString& account);

    mutable QMutex lock_;
    QHash<QString, Item> items_;
    bool refusing_ = false;
    int calls_ = 0;
};

}  // namespace platform
