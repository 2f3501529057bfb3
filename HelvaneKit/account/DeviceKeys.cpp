/*
 * Loads the device's key pair from the secret store, or generates and saves a new one.
 * loadOrCreate() first asks storedDeviceKeys(), whose three outcomes decide what follows: an error
 * is returned before anything is written, a complete pair is handed back, and an empty optional
 * leads to generation. New keys are returned only after both entries were saved.
 */
#include "HelvaneKit/account/DeviceKeys.h"

#include "HelvaneKit/crypto/SecretBytes.h"

namespace {

// The pair the store holds, or nothing when either entry is missing or is
// not a key; the store's failure when it could not be read.
QCoro::Task<platform::Result<std::optional<DeviceKeys>, AccountError>> storedDeviceKeys(DeviceKeyStore& store) {
    platform::KeyringResult<std::optional<QByteArray>> signing = co_await store.load(QStringLiteral("signing"));
    if (!signing) {
        co_return AccountError::fromKeyring(signing.error());
    }
    platform::KeyringResult<std::optional<QByteArray>> hpke = co_await store.load(QStringLiteral("hpke"));
    if (!hpke) {
        co_return AccountError::fromKeyring(hpke.error());
    }
    std::optional<DeviceKeys> keys;
    // One usable entry is not enough: with "signing" present and "hpke" missing, the result is
    // empty and loadOrCreate() replaces both.
    if (*signing && *hpke) {
        std::optional<Ed25519PrivateKey> signingKey = Ed25519PrivateKey::fromRaw(**signing);
        std::optional<X25519PrivateKey> hpkeKey = X25519PrivateKey::fromRaw(**hpke);
        if (signingKey && hpkeKey) {
            keys.emplace(std::move(*signingKey), std::move(*hpkeKey));
        }
    }
    // The raw copies are cleared once the key objects are built, also when an entry did not parse
    // as a key.
    for (auto* bytes : {&signing.value(), &hpke.value()}) {
        if (*bytes) {
            SecretBytes::wipe(**bytes);
        }
    }
    co_return keys;
}

}  // namespace

QCoro::Task<platform::Result<DeviceKeys, AccountError>> DeviceKeys::loadOrCreate(DeviceKeyStore& store) {
    platform::Result<std::optional<DeviceKeys>, AccountError> stored = co_await storedDeviceKeys(store);
    if (!stored) {
        co_return stored.error();
    }
    if (*stored) {
        co_return std::move(**stored);
    }
    std::optional<Ed25519PrivateKey> signing = Ed25519PrivateKey::generate();
    std::optional<X25519PrivateKey> hpke = X25519PrivateKey::generate();
    if (!signing || !hpke) {
        co_return AccountError::keychain(AccountError::keyringRefused);
    }
    QByteArray signingRaw = signing->raw().exposed();
    const platform::KeyringOutcome savedSigning = co_await store.save(QStringLiteral("signing"), signingRaw);
    // Wiped after the awaited save, which still needs the bytes, and before its outcome is
    // checked, so the failure return leaves no raw key in this buffer either.
    SecretBytes::wipe(signingRaw);
    if (!savedSigning) {
        co_return AccountError::fromKeyring(savedSigning.error());
    }
    QByteArray hpkeRaw = hpke->raw().exposed();
    const platform::KeyringOutcome savedHpke = co_await store.save(QStringLiteral("hpke"), hpkeRaw);
    SecretBytes::wipe(hpkeRaw);
    if (!savedHpke) {
        co_return AccountError::fromKeyring(savedHpke.error());
    }
    co_return DeviceKeys(std::move(*signing), std::move(*hpke));
}
