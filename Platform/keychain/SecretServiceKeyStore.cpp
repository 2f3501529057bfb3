#include "Platform/keychain/SecretServiceKeyStore.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>

namespace platform {

namespace {

// Starts a job and waits for its end on a local event loop.
void runToEnd(QKeychain::Job& job, const QString& account) {
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.setKey(account);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

Failure failureOf(const QKeychain::Job& job) {
    const QString detail = job.errorString().trimmed();
    return fail(detail.isEmpty() ? QStringLiteral("The keychain didn't answer.")
                                 : QStringLiteral("The keychain didn't answer: %1").arg(detail));
}

}  // namespace

Result<std::optional<QByteArray>> SecretServiceKeyStore::read(const QString& service, const QString& account) {
    QKeychain::ReadPasswordJob job(service);
    runToEnd(job, account);
    if (job.error() == QKeychain::EntryNotFound) {
        return std::optional<QByteArray>();
    }
    if (job.error() != QKeychain::NoError) {
        return failureOf(job);
    }
    return std::optional<QByteArray>(job.binaryData());
}

Outcome<> SecretServiceKeyStore::write(const QString& service, const QString& account, const QByteArray& secret,
                                       const QString&) {
    QKeychain::WritePasswordJob job(service);
    job.setBinaryData(secret);
    runToEnd(job, account);
    if (job.error() != QKeychain::NoError) {
        return failureOf(job);
    }
    return {};
}

Result<bool> SecretServiceKeyStore::remove(const QString& service, const QString& account) {
    // The Secret Service reports success for a missing item too; look first.
    const auto existing = read(service, account);
    if (!existing.ok()) {
        return existing.error();
    }
    if (!existing.value()) {
        return false;
    }
    QKeychain::DeletePasswordJob job(service);
    runToEnd(job, account);
    if (job.error() == QKeychain::EntryNotFound) {
        return false;
    }
    if (job.error() != QKeychain::NoError) {
        return failureOf(job);
    }
    return true;
}

}  // namespace platform
