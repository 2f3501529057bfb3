#include "Platform/keychain/MemoryKeyStore.h"

#include <QMutexLocker>

namespace platform {

QString MemoryKeyStore::keyOf(const QString& service, const QString& account) {
    return service + QChar(0) + account;
}

Result<std::optional<QByteArray>> MemoryKeyStore::read(const QString& service, const QString& account) {
    QMutexLocker locker(&lock_);
    const auto found = items_.constFind(keyOf(service, account));
    if (found == items_.constEnd()) {
        return std::optional<QByteArray>();
    }
    return std::optional<QByteArray>(found->secret);
}

Outcome<> MemoryKeyStore::write(const QString& service, const QString& account, const QByteArray& secret,
                                const QString& label) {
    QMutexLocker locker(&lock_);
    if (refusing_) {
        return fail(QStringLiteral("The keychain refused the item."));
    }
    auto found = items_.find(keyOf(service, account));
    if (found != items_.end()) {
        found->secret = secret;
    } else {
        items_.insert(keyOf(service, account), Item{secret, label});
    }
    return {};
}

Result<bool> MemoryKeyStore::remove(const QString& service, const QString& account) {
    QMutexLocker locker(&lock_);
    return items_.remove(keyOf(service, account)) > 0;
}

std::optional<MemoryKeyStore::Item> MemoryKeyStore::item(const QString& service, const QString& account) const {
    QMutexLocker locker(&lock_);
    const auto found = items_.constFind(keyOf(service, account));
    if (found == items_.constEnd()) {
        return std::nullopt;
    }
    return *found;
}

void MemoryKeyStore::setRefusing(bool refusing) {
    QMutexLocker locker(&lock_);
    refusing_ = refusing;
}

}  // namespace platform
