/*
 * Checks how PrompterKeys maps a provider name to a key store item, with the service and the
 * label's app name taken from PrompterHost's mutable statics. The fixture shares a memory store,
 * so its tests can inspect raw items and force refusals. The last test runs without the fixture
 * and has to restore the service itself.
 */
#include "Cuewell/ai/PrompterKeys.h"
#include "Cuewell/ai/PrompterHost.h"
#include "Platform/keychain/MemoryKeyStore.h"

#include <QUuid>

#include <gtest/gtest.h>

namespace {

class PrompterKeysTest : public testing::Test {
protected:
    void SetUp() override { platform::KeyStore::setShared(&store); }
    // The shared pointer refers to a fixture member, so it is cleared here, before that member is
    // destroyed.
    void TearDown() override {
        platform::KeyStore::setShared(nullptr);
        PrompterHost::appName = savedName;
        PrompterHost::keychainService = savedService;
    }
    platform::MemoryKeyStore store;
    // Read while the fixture is constructed, before a test body can change the statics.
    const QString savedName = PrompterHost::appName;
    const QString savedService = PrompterHost::keychainService;
};

}  // namespace

TEST_F(PrompterKeysTest, KeepsTrimmedKeysUnderTheHostsServiceWithALabel) {
    PrompterHost::appName = "Tavro";
    PrompterHost::keychainService = "app.cuewell.keys";
    ASSERT_TRUE(PrompterKeys::set("elevenlabs", "  sk-one\n"));
    EXPECT_EQ(PrompterKeys::get("elevenlabs"), "sk-one");
    // The raw item is already "sk-one", so trimming happens on writing.
    EXPECT_EQ(store.item("app.cuewell.keys", "elevenlabs"),
              (platform::MemoryKeyStore::Item{"sk-one", QString::fromUtf8("Tavro prompter · elevenlabs")}));

    PrompterHost::appName = "Other";
    ASSERT_TRUE(PrompterKeys::set("elevenlabs", "sk-two"));
    EXPECT_EQ(store.item("app.cuewell.keys", "elevenlabs")->label, QString::fromUtf8("Tavro prompter · elevenlabs"));
    EXPECT_EQ(PrompterKeys::get("elevenlabs"), "sk-two");

    // Another service sees none of these items.
    PrompterHost::keychainService = "com.helvane.prompter";
    EXPECT_EQ(PrompterKeys::get("elevenlabs"), std::nullopt);
    // False because the lookup uses the current service; the item sits under the earlier one.
    EXPECT_FALSE(PrompterKeys::remove("elevenlabs"));
}

TEST_F(PrompterKeysTest, BlankOrMissingKeysReadAsNothingAndRefusalsAreReported) {
    EXPECT_EQ(PrompterKeys::get("claude"), std::nullopt);
    ASSERT_TRUE(PrompterKeys::set("claude", " \n "));
    EXPECT_EQ(PrompterKeys::get("claude"), std::nullopt);
    // Setting a blank key did store an item: get hides it, yet remove finds one to delete.
    EXPECT_TRUE(PrompterKeys::remove("claude"));
    EXPECT_FALSE(PrompterKeys::remove("claude"));
    store.setRefusing(true);
    EXPECT_FALSE(PrompterKeys::set("claude", "sk"));
}

TEST(PrompterKeysInTheKeyring, RoundTripsThroughTheSecretService) {
    const QString saved = PrompterHost::keychainService;
    PrompterHost::keychainService = "app.cuewell.tests." + QUuid::createUuid().toString(QUuid::WithoutBraces);
    // EXPECT, not ASSERT, lets a failure still reach the removal and the restore below.
    EXPECT_TRUE(PrompterKeys::set("openai", "sk-real\n"));
    EXPECT_EQ(PrompterKeys::get("openai"), "sk-real");
    EXPECT_TRUE(PrompterKeys::remove("openai"));
    EXPECT_EQ(PrompterKeys::get("openai"), std::nullopt);
    PrompterHost::keychainService = saved;
}
