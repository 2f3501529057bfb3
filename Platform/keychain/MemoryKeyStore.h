#pragma once

#include "Platform/keychain/KeyStore.h"

#include <QHash>
#include <QMutex>

namespace platform {

// A keychain held in memory, for unit tests. It can be told to refuse
// writes, as a locked or broken keychain would.
class MemoryKeyStore final : public KeyStore {
public:
    struct Item {
        QByteArray secret;
        QString label;
        bool operator==(const Item&) const = default;
    };

    Result<std::optional<QByteArray>> read(const QString& service, const QString& account) override;
    Outcome<> write(const QString& service, const QString& account, const QByteArray& secret,
                    const QString& label) override;
    Result<bool> remove(const QString& service, const QString& account) override;

    std::optional<Item> item(const QString& service, const QString& account) const;
    void setRefusing(bool refusing);

private:
    static QString keyOf(const QString& service, const QString& account);

    mutable QMutex lock_;
    QHash<QString, Item> items_;
    bool refusing_ = false;
};

}  // namespace platform
