#pragma once

#include "HelvaneKit/account/AccountSession.h"
#include "HelvaneKit/account/SecretServiceDeviceKeyStore.h"
#include "HelvaneKit/crypto/Base64.h"
#include "Platform/keychain/MemoryKeyStore.h"
#include "support/Await.h"

#include <gtest/gtest.h>

// One device of the tests: its own keychain in memory, its store and an
// account session for the server at `base`.
struct AccountDevice {
    explicit AccountDevice(const QUrl& base, const QString& name = "Desk", const QString& platform = "macos") {
        auto made = testsupport::await(AccountSession::create(base, store, platform, name));
        EXPECT_TRUE(made.ok()) << (made.ok() ? "" : made.error().errorDescription().toStdString());
        if (made.ok()) {
            session = std::move(made).value();
        }
    }
    std::optional<QByteArray> stored(const QString& entry) {
        return testsupport::await(store.load(entry)).valueOr(std::nullopt);
    }

    platform::MemoryKeyStore keychain;
    SecretServiceDeviceKeyStore store{keychain, "app.cuewell.tests.account"};
    std::unique_ptr<AccountSession> session;
};

// A device of `subject` on the server at `base`, signed in, enrolled and
// holding a device token.
inline std::unique_ptr<AccountDevice> enrolledDevice(const QUrl& base, const QString& subject, const QString& name) {
    auto device = std::make_unique<AccountDevice>(base, name);
    EXPECT_TRUE(testsupport::await(device->session->devSignIn(subject, name)).ok());
    const auto result = testsupport::await(device->session->enrollThisDevice());
    EXPECT_TRUE(result.ok()) << result.error().description().toStdString();
    EXPECT_TRUE(testsupport::await(device->session->ensureDeviceToken()).ok());
    return device;
}

// `device` as another device pins it once they paired, under `name`, with
// the action key a phone's pin holds.
inline PinnedPeer pinOf(AccountDevice& device, const QString& name, std::optional<QString> actionKey = std::nullopt) {
    PinnedPeer peer;
    peer.id = *device.session->deviceId();
    peer.platform = device.session->platform();
    peer.name = name;
    peer.signingPublicKey = Base64::encode(device.session->keys().signing().publicKey());
    peer.hpkePublicKey = Base64::encode(device.session->keys().hpke().publicKey());
    peer.actionPublicKey = std::move(actionKey);
    peer.pairedAt = QDateTime::currentDateTimeUtc();
    return peer;
}

// Stores `pins` as the device's pinned peers, as pairing leaves them. Only
// before the session first read its pins: it keeps the set it read for its
// life and would never see pins written behind it.
inline void pin(AccountDevice& device, const std::vector<PinnedPeer>& pins) {
    ASSERT_FALSE(device.session->linkState().pins.has_value())
        << "the session read its pins already and would not see these";
    ASSERT_TRUE(testsupport::await(device.store.save("paired_peers", PinnedPeer::encodeSet(pins))).ok());
}
