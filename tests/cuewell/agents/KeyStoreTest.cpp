/*
 * Runs one read, write and remove contract against two key stores, then checks behaviour specific
 * to the in-memory one. The bool parameter picks the store in SetUp, and the contract test reaches
 * it only through the KeyStore interface. The Secret Service run goes to the desktop keychain, so
 * it needs one that answers.
 */
#include "Platform/keychain/MemoryKeyStore.h"
#include "Platform/keychain/SecretServiceKeyStore.h"

#include <QUuid>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The same contract holds for the desktop keychain and the in-memory one.
class KeyStoreContract : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (GetParam()) {
            store_ = std::make_unique<platform::SecretServiceKeyStore>();
        } else {
            store_ = std::make_unique<platform::MemoryKeyStore>();
        }
    }
    platform::KeyStore& store() { return *store_; }
    // A service of its own per test, so runs never meet each other's items.
    const QString service = QStringLiteral("app.cuewell.tests.") + QUuid::createUuid().toString(QUuid::WithoutBraces);

private:
    std::unique_ptr<platform::KeyStore> store_;
};

}  // namespace

TEST_P(KeyStoreContract, StoresReplacesAndRemovesItems) {
    // An absent item is a successful read with an empty value, so the call and its content are
    // checked separately.
    const auto missing = store().read(service, "claude");
    ASSERT_TRUE(missing.ok()) << missing.error().message.toStdString();
    EXPECT_FALSE(missing.value().has_value());

    ASSERT_TRUE(store().write(service, "claude", "sk-first", "Tavro prompter · claude").ok());
    ASSERT_TRUE(store().write(service, "claude", "sk-second", "Tavro prompter · claude").ok());
    ASSERT_TRUE(store().write(service, "openai", "sk-other", "Tavro prompter · openai").ok());
    EXPECT_EQ(store().read(service, "claude").value(), QByteArray("sk-second"));
    // The same account under another service must be missing: the service is part of the lookup.
    EXPECT_FALSE(store().read(service + ".other", "claude").value().has_value());

    EXPECT_EQ(store().remove(service, "claude").value(), true);
    // A repeated remove is no error; it yields false because nothing was left to delete.
    EXPECT_EQ(store().remove(service, "claude").value(), false);
    EXPECT_FALSE(store().read(service, "claude").value().has_value());
    EXPECT_EQ(store().read(service, "openai").value(), QByteArray("sk-other"));
    // Takes out the last item, which a desktop keychain would otherwise keep after the run.
    EXPECT_TRUE(store().remove(service, "openai").value());
}

INSTANTIATE_TEST_SUITE_P(Stores, KeyStoreContract, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "SecretService" : "Memory"; });

TEST(MemoryKeyStore, KeepsTheLabelOfTheFirstWriteAndCanRefuse) {
    platform::MemoryKeyStore store;
    ASSERT_TRUE(store.write("s", "a", "one", "first label").ok());
    ASSERT_TRUE(store.write("s", "a", "two", "second label").ok());
    EXPECT_EQ(store.item("s", "a"), (platform::MemoryKeyStore::Item{"two", "first label"}));
    store.setRefusing(true);
    EXPECT_FALSE(store.write("s", "a", "three", "l").ok());
    // Refusing fails the write but not the read, and "three" has not replaced "two".
    EXPECT_EQ(store.read("s", "a").value(), QByteArray("two"));
}
