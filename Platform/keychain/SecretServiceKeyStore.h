#pragma once

#include "Platform/keychain/KeyStore.h"

namespace platform {

// The desktop keychain through the Secret Service (QtKeychain over
// libsecret). Calls wait for the keychain's answer on a local event loop of
// the calling thread. The insecure fallback of QtKeychain stays off: when no
// keychain answers, writes fail instead of landing in a settings file.
// The Secret Service names items itself, so the label is not used.
class SecretServiceKeyStore final : public KeyStore {
public:
    Result<std::optional<QByteArray>> read(const QString& service, const QString& account) override;
    Outcome<> write(const QString& service, const QString& account, const QByteArray& secret,
                    const QString& label) override;
    Result<bool> remove(const QString& service, const QString& account) override;
};

}  // namespace platform
