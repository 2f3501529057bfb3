/*
 * Sets up the three things that decide how a provider is reached, namely a saved choice, a stored
 * key and an installed tool, then reads back the link, the models on offer, their titles and the
 * back end that gets made. The fixture swaps in an in-memory key store and fake agents, and loads
 * the copy of the keys that later reads use, so a write made straight to the store shows only
 * after another load. Tests on picking and discovering an OpenAI model and on the host's hook do
 * without the fixture and put back the global they replace.
 */
#include "Cuewell/ai/Connections.h"
#include "Cuewell/ai/ACPPrompterAI.h"
#include "Cuewell/ai/AnthropicPrompterAI.h"
#include "Cuewell/ai/ClaudePrompterAI.h"
#include "Cuewell/ai/CodexPrompterAI.h"
#include "Cuewell/ai/OpenAIResponsesPrompterAI.h"
#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/ai/StoredKeys.h"
#include "FakeAgents.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/keychain/MemoryKeyStore.h"
#include "support/Await.h"
#include "support/EventLoop.h"

#include <QDir>
#include <QFile>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpServer>

#include <gtest/gtest.h>

using agenttests::FakeAgents;

namespace {

// Both members live for one test. The key store is shared by pointer for that time, so SetUp hands
// it out and TearDown takes it back before the member is destroyed.
class ConnectionsTest : public testing::Test {
protected:
    void SetUp() override {
        // Has to come before the load, which would otherwise fill the copy of the keys from
        // whatever store was shared before.
        platform::KeyStore::setShared(&store);
        // The copy of the keys starts from this test's empty keychain.
        QCoro::waitFor(Connections::load());
    }
    void TearDown() override {
        platform::KeyStore::setShared(nullptr);
        // The fake agents clean up only what they installed. A cache left in the home folder would
        // give the next test a Codex model it didn't ask for.
        QFile::remove(QDir::home().filePath(".codex/models_cache.json"));
    }

    // The assertion returns from this helper alone: a refused key marks the test as failed, but
    // the calling test still runs on.
    void storeKey(Provider provider, const QString& key) { ASSERT_TRUE(setKey(provider, key).ok()); }
    // Runs the event loop until the change is through. An empty optional removes the key, and the
    // outcome goes back to the caller so that refusals can be checked too.
    static platform::Outcome<> setKey(Provider provider, const std::optional<QString>& key) {
        return testsupport::await(Connections::setKey(provider, key));
    }
    // Writes the setting directly, past Connections::choose, so that a value which is no link
    // kind, such as "bogus", can be saved as well.
    void saveChoice(Provider provider, const QString& choice) {
        platform::Defaults::standard().set("cuewell.link." + provider.rawValue(), choice);
    }
    // Replaces the whole cache with these slugs in the given order, each marked as listed, so a
    // second call in a test leaves nothing of the first.
    void writeCodexCache(const QStringList& slugs) {
        QDir().mkpath(QDir::home().filePath(".codex"));
        QJsonArray models;
        for (const QString& slug : slugs) {
            models.append(QJsonObject{{"slug", slug}, {"visibility", "list"}});
        }
        QFile file(QDir::home().filePath(".codex/models_cache.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(QJsonObject{{"models", models}}).toJson());
    }

    platform::MemoryKeyStore store;
    FakeAgents fakes;
};

}  // namespace

// A saved choice counts only while its means is there. "app" with a key but no tool falls back to
// the key, and "key" with only the tool falls back to the app. Without a usable choice the key
// goes before the tool, as the "bogus" case with both shows.
TEST_F(ConnectionsTest, ResolvesTheLinkFromTheChoiceTheKeyAndTheTool) {
    struct Case {
        const char* choice;  // empty: none saved
        bool key, tool;
        std::optional<LinkKind> link;
        // What was saved, even when it can't be used at the moment; a value that names no link
        // kind reads as nothing chosen.
        std::optional<LinkKind> chosen;
    };
    const Case cases[] = {
        {"app", true, false, LinkKind::key, LinkKind::app}, {"key", false, true, LinkKind::app, LinkKind::key},
        {"app", true, true, LinkKind::app, LinkKind::app},  {"bogus", true, true, LinkKind::key, std::nullopt},
        {"", false, true, LinkKind::app, std::nullopt},     {"", false, false, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.choice) + (c.key ? " key" : "") + (c.tool ? " tool" : ""));
        // Without this the choice of the case before would still be saved when a case with an
        // empty choice runs.
        platform::Defaults::standard().clear();
        // Runs for both values of the flag, because a case without a key has to remove the one its
        // predecessor stored.
        ASSERT_TRUE(setKey(Provider::claude, c.key ? std::optional<QString>("sk-ant") : std::nullopt).ok());
        if (c.tool) {
            fakes.install("claude");
        } else {
            // Taking away the command in the bin folder is enough to make the tool count as
            // missing; the package behind it stays.
            QFile::remove(QDir::home().filePath(".local/bin/claude"));
        }
        // An empty C string starts with its terminating zero, so nothing is saved for it.
        if (*c.choice) {
            saveChoice(Provider::claude, c.choice);
        }
        EXPECT_EQ(Connections::link(Provider::claude), c.link);
        EXPECT_EQ(Connections::chosen(Provider::claude), c.chosen);
        // No other provider has a key or a tool here, so Claude's link alone decides whether
        // anything is connected.
        EXPECT_EQ(Connections::anyConnected(), c.link.has_value());
    }
}

TEST_F(ConnectionsTest, KeysAreStoredOrRemovedAndARefusalIsReported) {
    // Blanks around a pasted key are dropped before it is kept.
    storeKey(Provider::openai, "  sk-open  ");
    EXPECT_EQ(Connections::key(Provider::openai), "sk-open");
    // A key of nothing but white space is treated as a removal, and that succeeds.
    ASSERT_TRUE(setKey(Provider::openai, QString(" \n\t")).ok());
    EXPECT_EQ(Connections::key(Provider::openai), std::nullopt);
    // Removing a key that is already gone is no error.
    ASSERT_TRUE(setKey(Provider::openai, std::nullopt).ok());

    store.setRefusing(true);
    const auto refused = setKey(Provider::gemini, QString("sk-gem"));
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().message, "The keyring refused to keep the key.");
    // The refused key must not show in the copy either, or the provider would look linked until
    // the next load.
    EXPECT_EQ(Connections::link(Provider::gemini), std::nullopt);

    // A keychain that refuses the removal leaves the key linked and says so,
    // instead of reporting it gone.
    store.setRefusing(false);
    storeKey(Provider::claude, "sk-ant");
    store.setRefusing(true);
    const auto kept = setKey(Provider::claude, std::nullopt);
    ASSERT_FALSE(kept.ok());
    EXPECT_EQ(kept.error().message, "The keyring refused to remove the key.");
    EXPECT_EQ(Connections::key(Provider::claude), "sk-ant");
}

// Bare mode works without the user's tools, saved choices and keychain. The second half leaves the
// mode again to show that the installed tool was there all along and that nothing kept in the
// meantime carries over.
TEST_F(ConnectionsTest, BareModeKeepsKeysInMemoryAndFindsNoTool) {
    fakes.install("claude");
    fakes.setEnv("CUEWELL_BARE", "1");
    // Needed after each change of the variable: the links read afterwards are expected to follow
    // its new value.
    Connections::forgetBareMode();
    EXPECT_EQ(Connections::app(Provider::claude), std::nullopt);
    EXPECT_EQ(Connections::link(Provider::claude), std::nullopt);
    Connections::choose(Provider::claude, LinkKind::app);
    EXPECT_FALSE(platform::Defaults::standard().contains("cuewell.link.claude"));
    storeKey(Provider::claude, "sk-bare");
    EXPECT_EQ(Connections::link(Provider::claude), LinkKind::key);
    // The key serves the link above and yet has no item in the store, so it lives in memory alone.
    EXPECT_EQ(store.item(PrompterHost::keychainService, "claude"), std::nullopt);

    // Unset directly instead of through the fakes. They noted the value from before the test at
    // the first change and put that back at the end.
    qunsetenv("CUEWELL_BARE");
    Connections::forgetBareMode();
    // The tool is found again, and the key from bare mode is gone; had it stayed, it would win
    // over the tool.
    EXPECT_EQ(Connections::link(Provider::claude), LinkKind::app);
    // A choice is saved even though no key is stored to back it.
    Connections::choose(Provider::claude, LinkKind::key);
    EXPECT_EQ(platform::Defaults::standard().string("cuewell.link.claude"), "key");
}

TEST_F(ConnectionsTest, OffersTheModelsOfLinkedProviders) {
    storeKey(Provider::claude, "sk-ant");
    EXPECT_EQ(Connections::choices(),
              (QList<PrompterModel>{PrompterModel::haiku, PrompterModel::sonnet, PrompterModel::opus}));
    ASSERT_TRUE(setKey(Provider::claude, std::nullopt).ok());
    fakes.install("codex");
    // Claude's three models went with its key, so only the model of the installed tool is left.
    EXPECT_EQ(Connections::choices(), QList<PrompterModel>{PrompterModel::codex});
    EXPECT_EQ(Provider(Provider::gemini).cli().binaries, (QStringList{"agy", "gemini"}));
    EXPECT_EQ(Provider(Provider::claude).keyPage().path(), "/settings/keys");
}

// Views may ask for choices, titles and connections on every frame, so those must come from the
// copy of the keys. The second half follows the copy's change signal: it is sent when the keys
// differ afterwards, not on every write.
TEST_F(ConnectionsTest, WhatViewsReadEachFrameNeverAsksTheKeychain) {
    storeKey(Provider::gemini, "sk-gem");
    // Counted after the key was stored, since storing calls the store itself. One call per frame
    // would raise the count by a hundred.
    const int asked = store.calls();
    for (int frame = 0; frame < 100; ++frame) {
        ASSERT_EQ(Connections::choices(), QList<PrompterModel>{PrompterModel::gemini});
        ASSERT_EQ(Connections::title(PrompterModel::gemini), "Gemini");
        ASSERT_TRUE(Connections::anyConnected());
    }
    EXPECT_EQ(store.calls(), asked);

    // A key that reached the keychain some other way shows after a reload,
    // which tells the views.
    int changes = 0;
    // The sender is shared and outlives this test, while the lambda refers to a local counter. The
    // connection therefore has to be cut before the test returns.
    QObject::connect(&StoredKeys::shared(), &StoredKeys::changed, &StoredKeys::shared(), [&] { ++changes; });
    // Goes to the store behind the back of Connections, so the copy can't know of it yet.
    ASSERT_TRUE(testsupport::await(store.write(PrompterHost::keychainService, "claude", "sk-ant", "label")).ok());
    EXPECT_EQ(Connections::key(Provider::claude), std::nullopt);
    QCoro::waitFor(Connections::load());
    EXPECT_EQ(Connections::key(Provider::claude), "sk-ant");
    EXPECT_EQ(changes, 1);
    // Storing the same key again leaves the keys as they were, so the count stays at one; the
    // removal below raises it to two.
    storeKey(Provider::claude, "sk-ant");
    EXPECT_EQ(changes, 1);
    ASSERT_TRUE(setKey(Provider::claude, std::nullopt).ok());
    EXPECT_EQ(changes, 2);
    QObject::disconnect(&StoredKeys::shared(), &StoredKeys::changed, &StoredKeys::shared(), nullptr);
}

TEST_F(ConnectionsTest, MakesTheBackEndOfTheLink) {
    fakes.install("claude");
    // With only Claude's tool linked, nothing is made and there is no title. The Codex tool
    // differs: further down it gets a back end and a title from here.
    EXPECT_EQ(Connections::make(PrompterModel::sonnet), nullptr);
    EXPECT_EQ(Connections::title(PrompterModel::sonnet), std::nullopt);
    storeKey(Provider::claude, "sk-ant");
    auto sonnet = Connections::make(PrompterModel::sonnet);
    auto* anthropic = dynamic_cast<AnthropicPrompterAI*>(sonnet.get());
    ASSERT_NE(anthropic, nullptr);
    EXPECT_EQ(anthropic->model(), "claude-sonnet-5-5");
    EXPECT_EQ(Connections::title(PrompterModel::opus), "Claude Opus");

    fakes.install("codex");
    writeCodexCache({"gpt-6-sol"});
    auto codex = Connections::make(PrompterModel::codex);
    auto* agent = dynamic_cast<CodexPrompterAI*>(codex.get());
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->effort(), "low");
    // The model comes from the cache, and the title is made from the same slug: "gpt-6-sol" reads
    // as "GPT-6 Sol". Without the cache the title falls back to a general name.
    EXPECT_EQ(agent->model(), "gpt-6-sol");
    EXPECT_EQ(Connections::title(PrompterModel::codex), "GPT-6 Sol");
    QFile::remove(QDir::home().filePath(".codex/models_cache.json"));
    EXPECT_EQ(Connections::title(PrompterModel::codex), "ChatGPT");

    // The Codex tool is still installed, but with no choice saved the key goes first, so the same
    // model now gets the API client and another title.
    storeKey(Provider::openai, "sk-open");
    auto byKey = Connections::make(PrompterModel::codex);
    ASSERT_NE(dynamic_cast<OpenAIResponsesPrompterAI*>(byKey.get()), nullptr);
    EXPECT_EQ(dynamic_cast<OpenAIResponsesPrompterAI*>(byKey.get())->model(), "gpt-5-mini");
    EXPECT_EQ(Connections::title(PrompterModel::codex), "OpenAI");
    // Saved per provider: it replaces the default for OpenAI, and Gemini keeps its own.
    platform::Defaults::standard().set("cuewell.model.openai", "gpt-6-mini");
    EXPECT_EQ(Connections::apiModel(PrompterModel::codex), "gpt-6-mini");
    EXPECT_EQ(Connections::apiModel(PrompterModel::gemini), "gemini-flash-latest");
}

TEST_F(ConnectionsTest, ChoosesTheCodexModelFromTheCacheAndTheMeasurements) {
    EXPECT_EQ(Connections::codexModel(), std::nullopt);
    writeCodexCache({"gpt-6-luna", "gpt-6.1-terra", "gpt-5.6-luna", "gpt-6-sol"});
    EXPECT_EQ(Connections::codexModel(), "gpt-6-sol");  // wins over the faster gpt-6-luna
    writeCodexCache({"gpt-6.1-terra", "gpt-5.6-luna", "gpt-6-luna", "gpt-6.2-astra"});
    EXPECT_EQ(Connections::codexModel(), "gpt-6-luna");  // gpt-5.6-luna is quicker but its worst wait is long
    // A model named in the settings wins only while the cache lists it. This one is listed;
    // "gpt-9" below is not, so the pick goes back to "gpt-6-luna" until a cache with "gpt-9" is
    // written.
    platform::Defaults::standard().set("cuewell.codexModel", "gpt-6.1-terra");
    EXPECT_EQ(Connections::codexModel(), "gpt-6.1-terra");
    platform::Defaults::standard().set("cuewell.codexModel", "gpt-9");
    EXPECT_EQ(Connections::codexModel(), "gpt-6-luna");
    writeCodexCache({"gpt-6.2-astra", "gpt-9"});
    EXPECT_EQ(Connections::codexModel(), "gpt-9");
    platform::Defaults::standard().remove("cuewell.codexModel");
    // Both slugs are still listed, but without the setting neither is picked on its own.
    EXPECT_EQ(Connections::codexModel(), std::nullopt);
}

TEST(ConnectionsPick, PrefersTheNewestMiniModelFitForACall) {
    using L = QList<Connections::Listed>;
    // A mini model goes before a newer full one: 200 wins over 300.
    EXPECT_EQ(Connections::pickOpenAIModel(L{{"gpt-7", 300}, {"gpt-6-mini", 200}}), "gpt-6-mini");
    // The audio model is the newest and a mini, but unfit for a call, so the plain model is left.
    EXPECT_EQ(Connections::pickOpenAIModel(L{{"gpt-7", 300}, {"gpt-7-audio-mini", 400}}), "gpt-7");
    EXPECT_EQ(Connections::pickOpenAIModel(L{{"gpt-4o-2024-08-06", 1}}), std::nullopt);
    EXPECT_EQ(Connections::pickOpenAIModel(L{}), std::nullopt);
    // With equal times the entry that is listed first is expected.
    EXPECT_EQ(Connections::pickOpenAIModel(L{{"gpt-a-mini", 5}, {"gpt-b-mini", 5}}), "gpt-a-mini");
    // None of these names is fit, and then nothing is picked rather than the newest of them.
    EXPECT_EQ(Connections::pickOpenAIModel(L{{"o3", 9}, {"gpt-5-nano", 9}, {"gpt-5-codex", 9}}), std::nullopt);
}

TEST(ConnectionsDiscovery, SavesThePreferredModelAndTheNewestSixOnly) {
    QHttpServer server;
    QByteArray authorization;
    int status = 200;
    // The status is captured by reference, so the second pass can turn the same body into a
    // refusal.
    server.route("/v1/models", [&](const QHttpServerRequest& request) {
        authorization = request.value("authorization");
        // "whisper-1" has the latest time of all and still must not be saved; the entry without an
        // id has to be passed over.
        QJsonArray data{QJsonObject{{"id", "whisper-1"}, {"created", 999}}, QJsonObject{{"created", 5}}};
        // Times run from 10 to 90, so the newest six are "gpt-9" down to "gpt-4".
        for (int i = 1; i <= 9; ++i) {
            data.append(QJsonObject{{"id", QString("gpt-%1").arg(i)}, {"created", i * 10}});
        }
        // Without a time it is too old for the newest six, yet it is the one mini model and so
        // becomes the preferred one.
        data.append(QJsonObject{{"id", "gpt-3-mini"}});
        return QHttpServerResponse(QJsonObject{{"object", "list"}, {"data", data}},
                                   static_cast<QHttpServerResponse::StatusCode>(status));
    });
    // Port 0 lets the system choose a free one; a result of 0 means that listening failed.
    const quint16 port = server.listen(QHostAddress::LocalHost, 0);
    ASSERT_NE(port, 0);
    const QUrl savedHost = Connections::openAIHost;
    Connections::openAIHost = QUrl(QString("http://127.0.0.1:%1").arg(port));

    bool done = false;
    // The captures of a coroutine lambda live in the lambda object, not in the coroutine, so it is
    // kept in a local that outlasts both runs.
    auto discover = [&]() -> QCoro::Task<> {
        co_await Connections::discoverOpenAIModel(QStringLiteral("sk-found"));
        done = true;
    };
    // The task starts at once and runs on without its handle; the flag tells when it has ended.
    discover();
    ASSERT_TRUE(testsupport::runUntil([&] { return done; }));
    EXPECT_EQ(authorization, "Bearer sk-found");
    EXPECT_EQ(platform::Defaults::standard().string("cuewell.model.openai"), "gpt-3-mini");
    EXPECT_EQ(platform::Defaults::standard().strings("cuewell.models.openai"),
              (QStringList{"gpt-9", "gpt-8", "gpt-7", "gpt-6", "gpt-5", "gpt-4"}));

    // Names saved by the first pass would otherwise hide whether the refused one saved any.
    platform::Defaults::standard().clear();
    status = 401;
    done = false;
    discover();
    ASSERT_TRUE(testsupport::runUntil([&] { return done; }));
    EXPECT_FALSE(platform::Defaults::standard().contains("cuewell.model.openai"));
    EXPECT_FALSE(platform::Defaults::standard().contains("cuewell.models.openai"));
    Connections::openAIHost = savedHost;
}

TEST(PrompterModelMake, AsksTheHostFirstThenFallsBackToTheAgents) {
    const auto savedHook = PrompterHost::makeAI;
    // Without a hook, making a model has to fall back to the agents.
    PrompterHost::makeAI = nullptr;
    auto sonnet = PrompterModel(PrompterModel::sonnet).make();
    auto* claude = dynamic_cast<ClaudePrompterAI*>(sonnet.get());
    ASSERT_NE(claude, nullptr);
    EXPECT_EQ(claude->model(), "sonnet");
    EXPECT_EQ(claude->effort(), "low");
    // Haiku is started without an effort, unlike Sonnet and Opus, which both get "low".
    EXPECT_EQ(dynamic_cast<ClaudePrompterAI*>(PrompterModel(PrompterModel::haiku).make().get())->effort(),
              std::nullopt);
    EXPECT_EQ(dynamic_cast<ClaudePrompterAI*>(PrompterModel(PrompterModel::opus).make().get())->effort(), "low");
    auto gemini = PrompterModel(PrompterModel::gemini).make();
    ASSERT_NE(dynamic_cast<ACPPrompterAI*>(gemini.get()), nullptr);
    EXPECT_EQ(dynamic_cast<ACPPrompterAI*>(gemini.get())->model(), std::nullopt);
    auto codex = PrompterModel(PrompterModel::codex).make();
    ASSERT_NE(dynamic_cast<CodexPrompterAI*>(codex.get()), nullptr);
    EXPECT_EQ(dynamic_cast<CodexPrompterAI*>(codex.get())->effort(), "low");

    PrompterAI* given = nullptr;
    // Returning null means that the host has nothing for this model and the agents are used, as
    // Haiku shows below.
    PrompterHost::makeAI = [&](PrompterModel model) -> std::unique_ptr<PrompterAI> {
        if (model != PrompterModel::opus) {
            return nullptr;
        }
        auto ai = std::make_unique<CodexPrompterAI>(QString("x"), "high");
        given = ai.get();
        return ai;
    };
    // Comparing addresses shows that the hook's own object is handed on. Its temporary owner lives
    // to the end of the statement, so the object still exists while it is compared.
    EXPECT_EQ(PrompterModel(PrompterModel::opus).make().get(), given);
    EXPECT_NE(dynamic_cast<ClaudePrompterAI*>(PrompterModel(PrompterModel::haiku).make().get()), nullptr);
    PrompterHost::makeAI = savedHook;
}
