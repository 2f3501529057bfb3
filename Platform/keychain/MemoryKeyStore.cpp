/*
 * Answers the keychain calls from one hash table, with each method holding the same mutex for its
 * whole body. The coroutines never suspend, so the lock is not carried across a wait.
 */
#include "Platform/keychain/MemoryKeyStore.h"

#include <QMutexLocker>

namespace platform {

QString MemoryKeyStore::keyOf(const QString& service, const QString& account) {
    // The zero character keeps the two parts apart: without it "ab" with "c" and "a" with "bc"
    // would share one key.
    return service + QChar(0) + account;
}

QCoro::Task<KeyringResult<std::optional<QByteArray>>> MemoryKeyStore::read(QString service, QString account) {
    QMutexLocker locker(&lock_);
    ++calls_;
    const auto found = items_.constFind(keyOf(service, account));
    if (found == items_.constEnd()) {
        co_return std::optional<QByteArray>();
    }
    co_return std::optional<QByteArray>(found->secret);
}

QCoro::Task<KeyringOutcome> MemoryKeyStore::write(QString service, QString account, QByteArray secret, QString label) {
    QMutexLocker locker(&lock_);
    ++calls_;
    // Checked after the count and before any change, so a refused write still counts as a call and
    // leaves the items as they were.
    if (refusing_) {
        co_return keyringFailure(KeyringFailure::Kind::refused, QStringLiteral("The keyring refused the item."));
    }
    auto found = items_.find(keyOf(service, account));
    if (found != items_.end()) {
        // Only the secret changes; the new label is ignored, as the interface's replacement in
        // place asks.
        found->secret = secret;
    } else {
        items_.insert(keyOf(service, account), Item{secret, label});
    }
    co_return KeyringOutcome();
}

QCoro::Task<KeyringResult<bool>> MemoryKeyStore::remove(QString service, QString account) {
    QMutexLocker locker(&lock_);
    ++calls_;
    if (refusing_) {
        co_return keyringFailure(KeyringFailure::Kind::refused,
                                 QStringLiteral("The keyring refused to delete the item."));
    }
    co_return items_.remove(keyOf(service, account)) > 0;
}

// Returns a copy and leaves the call count alone, so a look at the contents doesn't disturb it.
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

int MemoryKeyStore::calls() const {
    QMutexLocker locker(&lock_);
    return calls_;
}

}  // namespace platform
