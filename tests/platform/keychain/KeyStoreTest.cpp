#include "Platform/keychain/MemoryKeyStore.h"
#include "Platform/keychain/SecretServiceKeyStore.h"
#include "support/Await.h"

#include <QProcess>
#include <QTimer>
#include <QUuid>

#include <gtest/gtest.h>

#include <memory>

using testsupport::await;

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

// What `secret-tool search` shows of the items with these attributes.
QString searchSecretTool(const QString& service, const QString& account) {
    QProcess tool;
    tool.start(QStringLiteral("secret-tool"), {QStringLiteral("search"), QStringLiteral("--all"),
                                               QStringLiteral("service"), service, QStringLiteral("account"), account});
    tool.closeWriteChannel();
    if (!tool.waitForFinished(20'000)) {
        return {};
    }
    return QString::fromUtf8(tool.readAllStandardOutput() + tool.readAllStandardError());
}

}  // namespace

TEST_P(KeyStoreContract, StoresReplacesAndRemovesItems) {
    const auto missing = await(store().read(service, "claude"));
    ASSERT_TRUE(missing.ok()) << missing.error().message.toStdString();
    EXPECT_FALSE(missing.value().has_value());

    ASSERT_TRUE(await(store().write(service, "claude", "sk-first", "Tavro prompter · claude")).ok());
    ASSERT_TRUE(await(store().write(service, "claude", "sk-second", "Tavro prompter · claude")).ok());
    ASSERT_TRUE(await(store().write(service, "openai", "sk-other", "Tavro prompter · openai")).ok());
    EXPECT_EQ(await(store().read(service, "claude")).value(), QByteArray("sk-second"));
    EXPECT_FALSE(await(store().read(service + ".other", "claude")).value().has_value());

    EXPECT_EQ(await(store().remove(service, "claude")).value(), true);
    EXPECT_EQ(await(store().remove(service, "claude")).value(), false);
    EXPECT_FALSE(await(store().read(service, "claude")).value().has_value());
    EXPECT_EQ(await(store().read(service, "openai")).value(), QByteArray("sk-other"));
    EXPECT_TRUE(await(store().remove(service, "openai")).value());
}

// A lookup never runs the GUI thread's events inside it: the call hands back
// its task at once and the answer comes later, so timers, network replies
// and repaints go on in their own order.
TEST_P(KeyStoreContract, ATimerNeverFiresInsideAKeyLookup) {
    ASSERT_TRUE(await(store().write(service, "gemini", "sk-gem", "Tavro prompter · gemini")).ok());
    bool inside = false;
    int firedInside = 0;
    int fired = 0;
    QTimer timer;
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++fired;
        firedInside += inside ? 1 : 0;
    });
    timer.start();
    testsupport::LoopWatch watch;
    for (int round = 0; round < 5; ++round) {
        inside = true;
        auto reading = store().read(service, "gemini");
        auto writing = store().write(service, "gemini", "sk-gem", "Tavro prompter · gemini");
        inside = false;
        EXPECT_EQ(await(std::move(reading)).value(), QByteArray("sk-gem"));
        EXPECT_TRUE(await(std::move(writing)).ok());
    }
    EXPECT_EQ(firedInside, 0);
    EXPECT_TRUE(watch.keptTurning()) << "longest pause " << watch.longestPause().count() << " ms";
    EXPECT_TRUE(await(store().remove(service, "gemini")).value());
}

INSTANTIATE_TEST_SUITE_P(Stores, KeyStoreContract, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "SecretService" : "Memory"; });

TEST(SecretServiceKeyStore, WritesTheLabelWhichAReplacedSecretKeeps) {
    platform::SecretServiceKeyStore store;
    const QString service = QStringLiteral("app.cuewell.tests.") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    ASSERT_TRUE(
        await(store.write(service, "elevenlabs", "sk-one", QString::fromUtf8("Tavro prompter · elevenlabs"))).ok());
    ASSERT_TRUE(await(store.write(service, "elevenlabs", "sk-two", "Other label")).ok());
    const QString shown = searchSecretTool(service, "elevenlabs");
    EXPECT_TRUE(shown.contains(QString::fromUtf8("label = Tavro prompter · elevenlabs"))) << shown.toStdString();
    EXPECT_FALSE(shown.contains("Other label")) << shown.toStdString();
    EXPECT_EQ(await(store.read(service, "elevenlabs")).value(), QByteArray("sk-two"));
    EXPECT_TRUE(await(store.remove(service, "elevenlabs")).value());
}

TEST(MemoryKeyStore, KeepsTheLabelOfTheFirstWriteAndCanRefuse) {
    platform::MemoryKeyStore store;
    ASSERT_TRUE(await(store.write("s", "a", "one", "first label")).ok());
    ASSERT_TRUE(await(store.write("s", "a", "two", "second label")).ok());
    EXPECT_EQ(store.item("s", "a"), (platform::MemoryKeyStore::Item{"two", "first label"}));
    store.setRefusing(true);
    EXPECT_FALSE(await(store.write("s", "a", "three", "l")).ok());
    EXPECT_EQ(await(store.read("s", "a")).value(), QByteArray("two"));
}
