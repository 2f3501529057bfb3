// A harness run reads the user's keys and never changes them.

#include "Cuewell/harness/ReadOnlyKeyStore.h"
#include "Platform/keychain/MemoryKeyStore.h"
#include "support/Await.h"
#include "support/WarningGuard.h"

#include <gtest/gtest.h>

TEST(ReadOnlyKeyStore, ReadsThroughAndRefusesEveryChange) {
    platform::MemoryKeyStore keys;
    ASSERT_TRUE(testsupport::await(keys.write("app.cuewell.keys", "claude", "sk-ant-kept", "Claude")).ok());
    ReadOnlyKeyStore guarded(keys);

    const auto read = testsupport::await(guarded.read("app.cuewell.keys", "claude"));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value(), QByteArray("sk-ant-kept"));
    const auto missing = testsupport::await(guarded.read("app.cuewell.keys", "openai"));
    ASSERT_TRUE(missing.ok());
    EXPECT_EQ(missing.value(), std::nullopt);

    const testsupport::ExpectWarning refusals(QStringLiteral("^harness: refused to (write|remove) the key "));
    const auto written = testsupport::await(guarded.write("app.cuewell.keys", "claude", "sk-ant-other", "Claude"));
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error().message, QStringLiteral("The harness doesn't change the keyring."));
    const auto added = testsupport::await(guarded.write("app.cuewell.keys", "gemini", "AIza-new", "Gemini"));
    EXPECT_FALSE(added.ok());
    const auto removed = testsupport::await(guarded.remove("app.cuewell.keys", "claude"));
    EXPECT_FALSE(removed.ok());
    EXPECT_EQ(refusals.seen(), 3);

    // The store underneath is as it was.
    EXPECT_EQ(testsupport::await(keys.read("app.cuewell.keys", "claude")).value(), QByteArray("sk-ant-kept"));
    EXPECT_EQ(testsupport::await(keys.read("app.cuewell.keys", "gemini")).value(), std::nullopt);
}
