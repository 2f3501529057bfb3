#pragma once

#include "Platform/keychain/KeyStore.h"

#include <QObject>
#include <QThreadPool>

#include <chrono>

namespace platform {

// The desktop keychain through the Secret Service (libsecret). Each call
// runs on a worker thread of its own store, one at a time in the order
// made, and the caller's coroutine resumes on its own thread with the
// answer: the calling thread never waits and never runs a nested event
// loop. Items are found by the attributes "service" and "account" and carry
// the label given when they were created; replacing a secret keeps it.
// When no keychain answers, writes fail instead of landing in a file.
//
// A locked keychain is asked to unlock (the desktop asks the user); one
// that stays locked is a failure ("The keyring is locked."), never a
// missing key, and a removal succeeds only when the items were deleted.
// A keychain that does not answer within answerLimit (unlockLimit while the
// user is asked to unlock) fails the call with a sentence that says so.
// Every failure carries its kind, read from the Secret Service's error
// domain and code: locked, no answer in time, no service on the bus, access
// denied, the item gone, or another refusal.
class SecretServiceKeyStore final : public KeyStore {
public:
    static constexpr std::chrono::milliseconds defaultAnswerLimit{10000};
    static constexpr std::chrono::milliseconds defaultUnlockLimit{120000};

    explicit SecretServiceKeyStore(std::chrono::milliseconds answerLimit = defaultAnswerLimit,
                                   std::chrono::milliseconds unlockLimit = defaultUnlockLimit);
    ~SecretServiceKeyStore() override;

    QCoro::Task<KeyringResult<std::optional<QByteArray>>> read(QString service, QString account) override;
    QCoro::Task<KeyringOutcome> write(QString service, QString account, QByteArray secret, QString label) override;
    QCoro::Task<KeyringResult<bool>> remove(QString service, QString account) override;

    static QString lockedText();
    static QString silentText(std::chrono::milliseconds limit);

private:
    std::chrono::milliseconds answerLimit_;
    std::chrono::milliseconds unlockLimit_;
    QThreadPool worker_;
    QObject deadlines_;  // context of the deadlines: they end with the store
};

}  // namespace platform
