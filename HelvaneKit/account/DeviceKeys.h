#pragma once

#include "HelvaneKit/account/AccountError.h"
#include "HelvaneKit/crypto/Ed25519.h"
#include "HelvaneKit/crypto/X25519.h"
#include "HelvaneKit/link/DeviceKeyStore.h"

#include <QCoro/QCoroTask>

// This device's identity: an Ed25519 signing key and an X25519 key for
// opening sealed envelopes, kept in the device's secret store as the
// entries "signing" and "hpke" (32 raw bytes each). The private halves are
// wiped when dropped and never logged.
class DeviceKeys {
public:
    DeviceKeys(Ed25519PrivateKey signing, X25519PrivateKey hpke)
        : signing_(std::move(signing)), hpke_(std::move(hpke)) {}

    // The keys in the store, or new ones saved there when the store holds
    // no usable pair (an entry missing, or not a key). New keys are made
    // only when the store answered: a store that cannot be read fails with
    // the keychain error and nothing is written, so a locked keyring never
    // costs the device its identity.
    static QCoro::Task<platform::Result<DeviceKeys, AccountError>> loadOrCreate(DeviceKeyStore& store);

    const Ed25519PrivateKey& signing() const { return signing_; }
    const X25519PrivateKey& hpke() const { return hpke_; }

private:
    Ed25519PrivateKey signing_;
    X25519PrivateKey hpke_;
};
