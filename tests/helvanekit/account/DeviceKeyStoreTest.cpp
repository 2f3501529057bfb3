/*
 * Checks the store that keeps a device's entries as base64 members of one JSON keychain item, and
 * the identity keys that are loaded or made through it. Most tests run twice, over either
 * keychain, by acting through the store and then reading the raw item back with `item` or
 * `identityItem`. `put` goes the other way and plants raw data, such as an earlier layout with one
 * item per entry, before a store reads it. The two plain tests at the end use the in-memory
 * keychain directly, because they need writes to be refused.
 */
#include "HelvaneKit/account/DeviceKeys.h"
#include "HelvaneKit/account/SecretServiceDeviceKeyStore.h"
#include "HelvaneKit/crypto/Base64.h"
#include "Platform/keychain/MemoryKeyStore.h"
#include "Platform/keychain/SecretServiceKeyStore.h"
#include "support/Await.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

#include <gtest/gtest.h>

#include <memory>

using testsupport::await;

namespace {

const QString identity = QStringLiteral("identity-v2");

// The same behaviour over the test session's Secret Service and over the
// in-memory keychain.
class DeviceKeyStoreOnKeychain : public testing::TestWithParam<bool> {
protected:
    // The keychain exists from here on, so `keychain()` may not be called in a constructor of the
    // fixture.
    void SetUp() override {
        if (GetParam()) {
            keychain_ = std::make_unique<platform::SecretServiceKeyStore>();
        } else {
            keychain_ = std::make_unique<platform::MemoryKeyStore>();
        }
    }
    // Secret Service items outlast the process, so both layouts are cleared: the one item and the
    // three single items a test may have planted. Many of these accounts hold nothing after a
    // given test, so the results are dropped.
    void TearDown() override {
        for (const QString& account :
             {identity, QStringLiteral("signing"), QStringLiteral("hpke"), QStringLiteral("device_id")}) {
            (void)await(keychain().remove(service, account));
        }
    }

    platform::KeyStore& keychain() { return *keychain_; }
    // A failed read is recorded as a test failure and then looks like a missing item. It uses
    // EXPECT because gtest's ASSERT macros compile only in functions returning void.
    std::optional<QByteArray> item(const QString& account) {
        const auto read = await(keychain().read(service, account));
        EXPECT_TRUE(read.ok());
        return read.ok() ? *read : std::nullopt;
    }
    // The item's members as text, or nothing without an item.
    std::optional<QJsonObject> identityItem() {
        const std::optional<QByteArray> data = item(identity);
        if (!data) {
            return std::nullopt;
        }
        // Text that is not a JSON object gives an empty object here, not nullopt; nullopt means
        // that there is no item at all.
        return QJsonDocument::fromJson(*data).object();
    }
    void put(const QString& account, const QByteArray& data) {
        // A fatal failure returns from `put` alone; the calling test runs on.
        ASSERT_TRUE(await(keychain().write(service, account, data, "test item")).ok());
    }

    // A service of its own per test, so runs never meet each other's items.
    const QString service =
        QStringLiteral("app.cuewell.tests.device.") + QUuid::createUuid().toString(QUuid::WithoutBraces);

private:
    std::unique_ptr<platform::KeyStore> keychain_;
};

// Loads through the store. An error and an absent entry both come back as nullopt, but the error
// also fails the test, so a check against nullopt cannot pass because of a broken read.
std::optional<QByteArray> loaded(DeviceKeyStore& store, const QString& entry) {
    const auto read = await(store.load(entry));
    EXPECT_TRUE(read.ok()) << (read.ok() ? "" : read.error().message.toStdString());
    return read.ok() ? *read : std::nullopt;
}

}  // namespace

TEST_P(DeviceKeyStoreOnKeychain, AFirstLoadFindsNothingAndWritesNothing) {
    SecretServiceDeviceKeyStore store(keychain(), service);
    EXPECT_EQ(loaded(store, "signing"), std::nullopt);
    EXPECT_EQ(loaded(store, "device_id"), std::nullopt);
    // Looking for entries must not leave an empty item behind.
    EXPECT_EQ(item(identity), std::nullopt);
}

TEST_P(DeviceKeyStoreOnKeychain, KeepsEntriesAsOneItemOfBase64Members) {
    SecretServiceDeviceKeyStore store(keychain(), service);
    ASSERT_TRUE(await(store.save("device_id", "dev-1")).ok());
    ASSERT_TRUE(await(store.save("signing", QByteArray(32, '\x01'))).ok());
    ASSERT_TRUE(await(store.save("device_id", "dev-2")).ok());  // an update, not a second member
    // Read straight from the keychain, past the store, so this checks the stored format and not
    // just that the store understands itself.
    const std::optional<QJsonObject> members = identityItem();
    ASSERT_TRUE(members);
    EXPECT_EQ(members->size(), 2);
    EXPECT_EQ(members->value("device_id").toString(), Base64::encode("dev-2"));
    EXPECT_EQ(members->value("signing").toString(), Base64::encode(QByteArray(32, '\x01')));
    EXPECT_EQ(loaded(store, "device_id"), QByteArray("dev-2"));

    ASSERT_TRUE(await(store.saveAll({{"action_se", "a"}, {"action_sw", "b"}})).ok());
    // `saveAll` merges with what is there: the two members from above and two new ones make four.
    EXPECT_EQ(identityItem()->size(), 4);
}

TEST_P(DeviceKeyStoreOnKeychain, RemovingTheLastEntryRemovesTheItem) {
    SecretServiceDeviceKeyStore store(keychain(), service);
    ASSERT_TRUE(await(store.saveAll({{"device_id", "dev-1"}, {"hpke", "h"}})).ok());
    ASSERT_TRUE(await(store.remove("paired_peers")).ok());  // not stored: the item stays whole
    EXPECT_EQ(identityItem()->size(), 2);
    ASSERT_TRUE(await(store.remove("hpke")).ok());
    EXPECT_EQ(identityItem()->keys(), QStringList{"device_id"});
    ASSERT_TRUE(await(store.remove("device_id")).ok());
    // The item itself is gone; an item holding an empty object would fail this check.
    EXPECT_EQ(item(identity), std::nullopt);
    EXPECT_EQ(loaded(store, "device_id"), std::nullopt);
}

TEST_P(DeviceKeyStoreOnKeychain, MovesTheEarlierLayoutIntoOneItem) {
    put("signing", QByteArray(32, '\x05'));
    put("hpke", QByteArray(32, '\x06'));
    SecretServiceDeviceKeyStore store(keychain(), service);
    // Asking for one entry moves all of the earlier layout: "signing" was not asked for, yet it is
    // in the new item below and its old item is gone.
    EXPECT_EQ(loaded(store, "hpke"), QByteArray(32, '\x06'));
    const std::optional<QJsonObject> members = identityItem();
    ASSERT_TRUE(members);
    EXPECT_EQ(members->size(), 2);
    EXPECT_EQ(members->value("signing").toString(), Base64::encode(QByteArray(32, '\x05')));
    EXPECT_EQ(item("signing"), std::nullopt);
    EXPECT_EQ(item("hpke"), std::nullopt);
}

TEST_P(DeviceKeyStoreOnKeychain, ADamagedItemReadsAsAbsentAndADamagedMemberIsDropped) {
    put("device_id", "legacy-id");
    // Each of these spoils the item as a whole: an array instead of an object, plain text, text
    // that is not JSON because a raw string keeps its backslashes, and valid JSON with a member
    // that is not a string. In the last one even the good "device_id" (ZGV2 is "dev") is not used.
    for (const QByteArray& damaged :
         {QByteArray(R"(["c2lnbg=="])"), QByteArray("not json"), QByteArray(R"({"device_id":"ZGV2",\"n\":1})"),
          QByteArray(R"({"device_id":"ZGV2","n":1})")}) {
        put(identity, damaged);
        SecretServiceDeviceKeyStore store(keychain(), service);
        // The earlier layout is read instead and moved over the damaged
        // item, which takes the earlier item away again.
        EXPECT_EQ(loaded(store, "device_id"), QByteArray("legacy-id")) << damaged.toStdString();
        // The load above moved the earlier item away, so it is planted again for the next round.
        put("device_id", "legacy-id");
    }
    // A string that is not base64 costs just its own member. The earlier "device_id" item is still
    // there from the loop, and getting "dev" instead of "legacy-id" shows that a readable new item
    // wins over it.
    put(identity, R"({"device_id":"ZGV2","signing":"not base64!"})");
    SecretServiceDeviceKeyStore store(keychain(), service);
    EXPECT_EQ(loaded(store, "device_id"), QByteArray("dev"));
    EXPECT_EQ(loaded(store, "signing"), std::nullopt);
    ASSERT_TRUE(await(store.save("hpke", "h")).ok());
    // The save writes back the members that could be read, so the damaged "signing" leaves the
    // item here.
    EXPECT_EQ(identityItem()->keys(), (QStringList{"device_id", "hpke"}));
}

TEST_P(DeviceKeyStoreOnKeychain, TwoStoreObjectsKeepEachOthersEntries) {
    SecretServiceDeviceKeyStore first(keychain(), service);
    SecretServiceDeviceKeyStore second(keychain(), service);
    // Both stores look while the item is absent. A store that kept this first view and wrote from
    // it would drop the other's entry: the second save would leave "action_sw" alone.
    EXPECT_EQ(loaded(first, "paired_peers"), std::nullopt);
    EXPECT_EQ(loaded(second, "action_sw"), std::nullopt);
    ASSERT_TRUE(await(first.save("paired_peers", "p")).ok());
    ASSERT_TRUE(await(second.save("action_sw", "w")).ok());
    EXPECT_EQ(loaded(first, "action_sw"), QByteArray("w"));
    EXPECT_EQ(loaded(second, "paired_peers"), QByteArray("p"));
}

TEST_P(DeviceKeyStoreOnKeychain, OverlappingSavesOfOneStoreKeepBoth) {
    SecretServiceDeviceKeyStore store(keychain(), service);
    // Both saves are started before either is awaited. Each save reads the item, adds a member and
    // writes it back, so if the two interleaved, the later write would lose the earlier member.
    auto one = store.save("paired_peers", "p");
    auto two = store.save("action_sw", "w");
    ASSERT_TRUE(await(std::move(one)).ok());
    ASSERT_TRUE(await(std::move(two)).ok());
    // QJsonObject returns its keys sorted, so this order says nothing about which save came first.
    EXPECT_EQ(identityItem()->keys(), (QStringList{"action_sw", "paired_peers"}));
}

TEST_P(DeviceKeyStoreOnKeychain, IdentityKeysAreMadeOnceAndLoadedAfterwards) {
    SecretServiceDeviceKeyStore store(keychain(), service);
    const auto made = await(DeviceKeys::loadOrCreate(store));
    ASSERT_TRUE(made.ok());
    EXPECT_EQ(loaded(store, "signing"), made->signing().raw().exposed());
    EXPECT_EQ(loaded(store, "hpke"), made->hpke().raw().exposed());
    // The second call must find the stored pair. Making new keys here would change the device's
    // public keys.
    const auto again = await(DeviceKeys::loadOrCreate(store));
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again->signing().publicKey(), made->signing().publicKey());
    EXPECT_EQ(again->hpke().publicKey(), made->hpke().publicKey());
}

TEST_P(DeviceKeyStoreOnKeychain, AnUnusablePairIsReplacedWhole) {
    const std::pair<std::optional<QByteArray>, std::optional<QByteArray>> cases[] = {
        {QByteArray(32, '\x07'), std::nullopt},            // "signing" without "hpke"
        {QByteArray(31, '\x07'), QByteArray(32, '\x08')},  // a signing key one byte short
        {std::nullopt, QByteArray(32, '\x08')},
    };
    // All rounds share one keychain, and each ends with a full pair stored, so both entries are
    // removed before the next case is set up.
    for (const auto& [signing, hpke] : cases) {
        SecretServiceDeviceKeyStore store(keychain(), service);
        ASSERT_TRUE(await(store.remove("signing")).ok());
        ASSERT_TRUE(await(store.remove("hpke")).ok());
        if (signing) {
            ASSERT_TRUE(await(store.save("signing", *signing)).ok());
        }
        if (hpke) {
            ASSERT_TRUE(await(store.save("hpke", *hpke)).ok());
        }
        const auto keys = await(DeviceKeys::loadOrCreate(store));
        ASSERT_TRUE(keys.ok());
        // Neither half survives, not even a well-formed one: in the second case the 32-byte "hpke"
        // key is replaced because "signing" has 31 bytes. For an absent half the check is that the
        // new key is not empty.
        EXPECT_NE(keys->signing().raw().exposed(), signing.value_or(QByteArray()));
        EXPECT_NE(keys->hpke().raw().exposed(), hpke.value_or(QByteArray()));
        EXPECT_EQ(loaded(store, "signing"), keys->signing().raw().exposed());
        EXPECT_EQ(loaded(store, "hpke"), keys->hpke().raw().exposed());
    }
}

// The suffix becomes part of the test name, as in
// Keychains/DeviceKeyStoreOnKeychain.AFirstLoadFindsNothingAndWritesNothing/Memory. gtest wants
// such names unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Keychains, DeviceKeyStoreOnKeychain, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "SecretService" : "Memory";
                         });

TEST(DeviceKeyStore, AFailingMoveOfTheEarlierLayoutKeepsItsItems) {
    platform::MemoryKeyStore keychain;
    ASSERT_TRUE(await(keychain.write("svc", "signing", QByteArray(32, '\x05'), "old")).ok());
    ASSERT_TRUE(await(keychain.write("svc", "hpke", QByteArray(32, '\x06'), "old")).ok());
    // Set after the two writes, which would be refused otherwise. Reads go on working, so the load
    // finds the old items but cannot write the new one.
    keychain.setRefusing(true);
    SecretServiceDeviceKeyStore store(keychain, "svc");
    // The failed move is not an error of the load. The old items may go only once the new item is
    // written; otherwise the keys would be lost here.
    EXPECT_EQ(loaded(store, "signing"), QByteArray(32, '\x05'));
    EXPECT_TRUE(keychain.item("svc", "signing"));
    EXPECT_TRUE(keychain.item("svc", "hpke"));
    EXPECT_FALSE(keychain.item("svc", "identity-v2"));
    // The keys load from the earlier layout; nothing new is made.
    const auto keys = await(DeviceKeys::loadOrCreate(store));
    ASSERT_TRUE(keys.ok());
    EXPECT_EQ(keys->signing().raw().exposed(), QByteArray(32, '\x05'));
}

TEST(DeviceKeyStore, ARefusedSaveOfNewKeysIsTheKeychainError) {
    platform::MemoryKeyStore keychain;
    keychain.setRefusing(true);
    SecretServiceDeviceKeyStore store(keychain, "svc");
    // Nothing is stored, so new keys are made and their save is refused. The caller gets the error
    // and not a pair that would be gone at the next start.
    const auto keys = await(DeviceKeys::loadOrCreate(store));
    ASSERT_FALSE(keys.ok());
    EXPECT_EQ(keys.error(), AccountError::keychain(AccountError::keyringRefused));
    EXPECT_EQ(keys.error().errorDescription(), "Keyring error -4");
    EXPECT_FALSE(keychain.item("svc", "identity-v2"));
}
