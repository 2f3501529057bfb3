#pragma once

#include "Platform/keychain/KeyStore.h"

#include <QThreadPool>

namespace platform {

// The desktop keychain through the Secret Service (libsecret). Each call
// runs on a worker thread of its own store, one at a time in the order
// made, and the caller's coroutine resumes on its own thread with the
// answer: the calling thread never waits and never runs a nested event
// loop. Items are found by the attributes "service" and "account" and carry
// the label given when they were created; replacing a secret keeps it.
// When no keychain answers, writes fail instead of landing in a file.
class SecretServiceKeyStore final : public KeyStore {
public:
    SecretServiceKeyStore();
    ~SecretServiceKeyStore() override;

    QCoro::Task<Result<std::optional<QByteArray>>> read(QString service, QString account) override;
    QCoro::Task<Outcome<>> write(QString service, QString account, QByteArray secret, QString label) override;
    QCoro::Task<Result<bool>> remove(QString service, QString account) override;

private:
    QThreadPool worker_;
};

}  // namespace platform
