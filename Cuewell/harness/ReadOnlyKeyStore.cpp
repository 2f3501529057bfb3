/*
 * Lets reads through to another key store and turns down every change. write and remove never
 * reach the inner store: they log a warning and answer with a failure of the kind `denied`. The
 * inner store is held by reference and must outlive this object.
 */
#include "Cuewell/harness/ReadOnlyKeyStore.h"

#include "Cuewell/harness/HarnessLogging.h"
#include "Cuewell/harness/HarnessTexts.h"

QCoro::Task<platform::KeyringResult<std::optional<QByteArray>>> ReadOnlyKeyStore::read(QString service,
                                                                                       QString account) {
    co_return co_await inner_.read(std::move(service), std::move(account));
}

// The secret is left unnamed and stays out of the log, which names only the service and account.
QCoro::Task<platform::KeyringOutcome> ReadOnlyKeyStore::write(QString service, QString account, QByteArray, QString) {
    qCWarning(lcHarness).noquote() << harnesstexts::keyWriteRefused(service, account);
    co_return platform::keyringFailure(platform::KeyringFailure::Kind::denied, harnesstexts::keysAreReadOnly());
}

QCoro::Task<platform::KeyringResult<bool>> ReadOnlyKeyStore::remove(QString service, QString account) {
    qCWarning(lcHarness).noquote() << harnesstexts::keyRemovalRefused(service, account);
    co_return platform::keyringFailure(platform::KeyringFailure::Kind::denied, harnesstexts::keysAreReadOnly());
}
