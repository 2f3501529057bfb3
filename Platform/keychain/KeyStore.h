#pragma once

#include "Platform/keychain/KeyringFailure.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

namespace platform {

// Generic-password items of the user's keychain: one secret per service and
// account. The product's store is the Secret Service; unit tests install an
// in-memory store. No store ever keeps a secret in a clear-text file.
//
// Every call is asynchronous: the keychain may take tens of milliseconds,
// or wait for the user to unlock it, and the GUI thread goes on meanwhile.
// Calls of one store take effect in the order they were made.
class KeyStore {
public:
    virtual ~KeyStore() = default;

    // The secret of an item; nothing when there is no such item; a failure
    // of its kind when the keychain could not be asked (locked, refused,
    // not running).
    virtual QCoro::Task<KeyringResult<std::optional<QByteArray>>> read(QString service, QString account) = 0;
    // Replaces the secret of an existing item in place, or creates the item
    // with the label. A refusal is reported, never papered over.
    virtual QCoro::Task<KeyringOutcome> write(QString service, QString account, QByteArray secret, QString label) = 0;
    // Removes the item: true when there was one, false when there was none.
    virtual QCoro::Task<KeyringResult<bool>> remove(QString service, QString account) = 0;

    // The store the product uses; a test may install its own (nullptr puts
    // the Secret Service back). The installed store must outlive its use.
    static KeyStore& shared();
    static void setShared(KeyStore* store);
};

}  // namespace platform
