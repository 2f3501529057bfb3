/*
 * Keeps an in-memory copy of the keys, filled by load() and adjusted by remember(), and signals
 * only when the copy really changes.
 */
#include "Cuewell/ai/StoredKeys.h"

#include "Cuewell/ai/PrompterKeys.h"

#include <QCoreApplication>
#include <QPointer>

StoredKeys& StoredKeys::shared() {
    // The application owns the object, so the guarded pointer turns null once it is deleted.
    static QPointer<StoredKeys> keys;
    if (!keys) {
        keys = new StoredKeys;
        keys->setParent(QCoreApplication::instance());
    }
    return *keys;
}

QCoro::Task<> StoredKeys::load() {
    const QPointer<StoredKeys> self(this);
    QHash<int, QString> found;
    // Keys gather in a local table, so readers keep seeing the old set until all have been read.
    for (const Provider provider : Provider::allCases()) {
        const std::optional<QString> key = co_await PrompterKeys::get(provider.rawValue());
        if (!self) {
            co_return;
        }
        if (key) {
            found.insert(provider, *key);
        }
    }
    // The first load signals even when no key was found, because loaded() changes.
    const bool same = loaded_ && found == keys_;
    keys_ = std::move(found);
    loaded_ = true;
    if (!same) {
        emit changed();
    }
}

std::optional<QString> StoredKeys::key(Provider provider) const {
    const auto found = keys_.constFind(provider);
    if (found == keys_.constEnd()) {
        return std::nullopt;
    }
    return *found;
}

void StoredKeys::remember(Provider provider, const std::optional<QString>& key) {
    if (StoredKeys::key(provider) == key) {
        return;
    }
    if (key) {
        keys_.insert(provider, *key);
    } else {
        keys_.remove(provider);
    }
    emit changed();
}
