/*
 * Exercises storing, reading and removing provider keys through PrompterKeys. The fixture puts an
 * in-memory store behind the shared KeyStore, so its tests can look at the stored item and make
 * the store refuse. The service and app name come from PrompterHost at the time of each call,
 * which is why tests change those statics and restore them. The last test skips the fixture and
 * its store.
 */
#include "Cuewell/ai/PrompterKeys.h"
#include "Cuewell/ai/PrompterHost.h"
#include "Platform/keychain/MemoryKeyStore.h"
#include "support/Await.h"

#include <QUuid>

#include <gtest/gtest.h>

namespace {

using testsupport::await;

class PrompterKeysTest : public testing::Test {
protected:
    void SetUp() override { platform::KeyStore::setShared(&store); }
    // The shared pointer is cleared while store still exists, since the member is destroyed only
    // after TearDown.
    void TearDown() override {
        platform::KeyStore::setShared(nullptr);
        PrompterHost::appName = savedName;
        PrompterHost::keychainService = savedService;
    }
    platform::MemoryKeyStore store;
    // GoogleTest builds a new fixture for each test, so these copies are taken before the test
    // body changes the statics.
    const QString savedName = PrompterHost::appName;
    const QString savedService = PrompterHost::keychainService;
};

}  // namespace

TEST_F(PrompterKeysTest, KeepsTrimmedKeysUnderTheHostsServiceWithALabel) {
    PrompterHost::appName = "Tavro";
    PrompterHost::keychainService = "app.cuewell.keys";
    ASSERT_TRUE(await(PrompterKeys::set("elevenlabs", "  sk-one\n")));
    EXPECT_EQ(await(PrompterKeys::get("elevenlabs")), "sk-one");
    EXPECT_EQ(store.item("app.cuewell.keys", "elevenlabs"),
              (platform::MemoryKeyStore::Item{"sk-one", QString::fromUtf8("Tavro prompter · elevenlabs")}));

    PrompterHost::appName = "Other";
    ASSERT_TRUE(await(PrompterKeys::set("elevenlabs", "sk-two")));
    // Storing over an existing item replaces the secret but keeps the label it was created with,
    // even though the app name is now Other.
    EXPECT_EQ(store.item("app.cuewell.keys", "elevenlabs")->label, QString::fromUtf8("Tavro prompter · elevenlabs"));
    EXPECT_EQ(await(PrompterKeys::get("elevenlabs")), "sk-two");

    // Another service sees none of these items.
    PrompterHost::keychainService = "com.helvane.prompter";
    EXPECT_EQ(await(PrompterKeys::get("elevenlabs")), std::nullopt);
    EXPECT_FALSE(await(PrompterKeys::remove("elevenlabs")));
}

TEST_F(PrompterKeysTest, BlankOrMissingKeysReadAsNothingAndRefusalsAreReported) {
    EXPECT_EQ(await(PrompterKeys::get("claude")), std::nullopt);
    // A blank key is accepted and leaves an item behind: get() reads it as nothing, yet the first
    // remove() finds something to delete and the second does not.
    ASSERT_TRUE(await(PrompterKeys::set("claude", " \n ")));
    EXPECT_EQ(await(PrompterKeys::get("claude")), std::nullopt);
    EXPECT_TRUE(await(PrompterKeys::remove("claude")));
    EXPECT_FALSE(await(PrompterKeys::remove("claude")));
    store.setRefusing(true);
    EXPECT_FALSE(await(PrompterKeys::set("claude", "sk")));
}

TEST(PrompterKeysInTheKeyring, RoundTripsThroughTheSecretService) {
    const QString saved = PrompterHost::keychainService;
    // A random service name keeps this round trip apart from real keys and from other runs.
    PrompterHost::keychainService = "app.cuewell.tests." + QUuid::createUuid().toString(QUuid::WithoutBraces);
    // EXPECT rather than ASSERT lets the removal and the restore below run even when a step fails.
    EXPECT_TRUE(await(PrompterKeys::set("openai", "sk-real\n")));
    EXPECT_EQ(await(PrompterKeys::get("openai")), "sk-real");
    EXPECT_TRUE(await(PrompterKeys::remove("openai")));
    EXPECT_EQ(await(PrompterKeys::get("openai")), std::nullopt);
    PrompterHost::keychainService = saved;
}
