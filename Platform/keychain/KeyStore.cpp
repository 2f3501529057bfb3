/*
 * Picks the process-wide store: an installed one, held without ownership, or else a Secret Service
 * store built on first use.
 */
#include "Platform/keychain/KeyStore.h"

#include "Platform/keychain/SecretServiceKeyStore.h"

namespace platform {

namespace {
KeyStore* installedStore = nullptr;

KeyStore& secretService() {
    static SecretServiceKeyStore store;
    return store;
}
}  // namespace

KeyStore& KeyStore::shared() {
    return installedStore ? *installedStore : secretService();
}

void KeyStore::setShared(KeyStore* store) {
    installedStore = store;
}

}  // namespace platform
