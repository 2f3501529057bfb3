#pragma once

#include "HelvaneKit/crypto/P256.h"
#include "HelvaneKit/link/ActionSigner.h"
#include "HelvaneKit/link/DeviceKeyStore.h"

// The action signer whose P-256 key is held in software, its raw form kept
// in the device key store under "action_sw". Linux has no secure element
// and no biometric gate for a key: this is the signer a Linux device has.
// It signs without asking anyone, so a proof from it shows only that the
// device's key store was unlocked, not that a person confirmed the action.
class TestOnlySoftwareActionSigner final : public ActionSigner {
public:
    explicit TestOnlySoftwareActionSigner(P256PrivateKey key) : key_(std::move(key)) {}

    static inline const QString itemName = QStringLiteral("action_sw");

    // The stored key, or a new one saved in its place when there is none or
    // it is unreadable. A store that cannot be read or written is an error:
    // replacing a key the store merely could not hand out would unpair the
    // phone's actions.
    static QCoro::Task<platform::Result<TestOnlySoftwareActionSigner>> loadOrCreate(DeviceKeyStore& store);

    const P256PublicKey& publicKey() const override { return key_.publicKey(); }
    bool isSecureEnclave() const override { return false; }
    // Signs at once; the reason has no effect.
    platform::Result<QByteArray> sign(const QByteArray& digest, const QString& reason) const override;

private:
    P256PrivateKey key_;
};
