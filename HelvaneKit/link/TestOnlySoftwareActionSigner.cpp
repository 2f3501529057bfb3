/*
 * Loads the stored action key or makes and saves a new one, then signs digests with it. The store
 * is held by reference across suspensions, so it must outlive the task.
 */
#include "HelvaneKit/link/TestOnlySoftwareActionSigner.h"

#include "HelvaneKit/crypto/SecretBytes.h"

QCoro::Task<platform::Result<TestOnlySoftwareActionSigner>>
TestOnlySoftwareActionSigner::loadOrCreate(DeviceKeyStore& store) {
    platform::KeyringResult<std::optional<QByteArray>> stored = co_await store.load(itemName);
    if (!stored) {
        co_return stored.error();
    }
    if (stored.value()) {
        QByteArray raw = *stored.value();
        // Drops the other reference first: QByteArray shares its data, and wiping a shared copy
        // would detach and leave the original bytes in memory.
        stored.value()->clear();
        std::optional<P256PrivateKey> key = P256PrivateKey::fromRaw(raw);
        SecretBytes::wipe(raw);
        if (key) {
            co_return TestOnlySoftwareActionSigner(std::move(*key));
        }
    }
    std::optional<P256PrivateKey> key = P256PrivateKey::generate();
    if (!key) {
        co_return platform::fail(QStringLiteral("Couldn't create the action key: the system gave no random bytes."));
    }
    QByteArray raw = key->raw().exposed();
    // Saved before the signer is handed out, so no caller uses a key that the next start could not
    // load.
    const platform::KeyringOutcome saved = co_await store.save(itemName, raw);
    SecretBytes::wipe(raw);
    if (!saved) {
        co_return saved.error();
    }
    co_return TestOnlySoftwareActionSigner(std::move(*key));
}

platform::Result<QByteArray> TestOnlySoftwareActionSigner::sign(const QByteArray& digest, const QString&) const {
    const QByteArray signature = key_.signDigest(digest);
    if (signature.isEmpty()) {
        return platform::fail(QStringLiteral("The action key could not sign."));
    }
    return signature;
}
