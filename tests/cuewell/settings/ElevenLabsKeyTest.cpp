// The ElevenLabs key: kept only once ElevenLabs took it, against a fake of
// its account on 127.0.0.1 and a real connection refused; the prompter
// learns whether a key is there.

#include "SettingsScene.h"

#include "Cuewell/ai/PrompterKeys.h"
#include "Cuewell/hearing/ElevenLabsHost.h"
#include "Cuewell/settings/views/ElevenLabsKeyModel.h"
#include "Platform/keychain/KeyStore.h"
#include "Platform/keychain/MemoryKeyStore.h"
#include "fakes/elevenlabs/FakeVoiceServer.h"
#include "support/Artefacts.h"
#include "support/Await.h"
#include "support/EventLoop.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProcessEnvironment>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <memory>

using testsupport::runUntil;

namespace {

// Fixture for the key's model and its card. An in-memory key store and a fake ElevenLabs server
// stand behind the process-wide KeyStore and ElevenLabsHost settings, so a paste runs its whole
// way, from the model through a real HTTP request to the store, without touching the user's
// keyring. A test pastes a key, waits for trying() to end, then compares three witnesses: what the
// model says, what the store holds and what the server was asked.
class ElevenLabsKeyTest : public testing::Test {
protected:
    void SetUp() override {
        // The members, key among them, are already built when SetUp runs. The store and the
        // address are in place before the first paste, which is when the tests need them.
        platform::KeyStore::setShared(&store);
        savedBase = ElevenLabsHost::base();
        ElevenLabsHost::setBase(server.base());
        key.onStored = [this](bool stored) { told.append(stored); };
    }
    void TearDown() override {
        // Both settings outlive a single test, so they are put back here. TearDown runs before the
        // members are destroyed, so the shared pointer is cleared while store still exists.
        ElevenLabsHost::setBase(savedBase);
        platform::KeyStore::setShared(nullptr);
    }
    // Reads through PrompterKeys rather than the model, so a model that said "saved" without
    // storing anything would be caught. No value means no key is held under the account.
    std::optional<QString> stored() { return testsupport::await(PrompterKeys::get(ElevenLabsKeyModel::account())); }
    void settle() {
        // A failed ASSERT leaves only this helper, not the test that called it; the test's own
        // expectations still run afterwards.
        ASSERT_TRUE(runUntil([&] { return !key.trying(); }));
    }
    // ElevenLabs is asked at the fake's address, as the app takes it from
    // TAVRO_ELEVENLABS_BASE_URL at its start.
    void useTheVariable() {
        // Starts out empty instead of copying the system's environment, so the variable set here
        // is the one thing apply can find, whatever the machine running the test has set.
        QProcessEnvironment environment;
        environment.insert("TAVRO_ELEVENLABS_BASE_URL",
                           QStringLiteral("http://127.0.0.1:%1").arg(server.base().port()));
        ElevenLabsHost::apply(environment);
    }
    // The key's card in a real window.
    std::unique_ptr<SettingsScene> cardWindow() {
        // The QML sees the fixture's own model under the name elevenLabs, so a test can act on the
        // card and check key, or the other way round. The window is the test's local and goes
        // before key does.
        return std::make_unique<SettingsScene>(R"(
            ElevenLabsKeyCard { objectName: "card"; width: 520; key: elevenLabs }
        )",
                                               560, 360, QVariantMap{{"elevenLabs", QVariant::fromValue(&key)}});
    }

    // Members are destroyed in reverse order, so the store and the server declared here outlast
    // the model that uses them.
    platform::MemoryKeyStore store;
    fakes::FakeVoiceServer server;
    QUrl savedBase;
    ElevenLabsKeyModel key;
    // Every value onStored was called with, in order. It tells a key that was never stored (empty)
    // from one stored and then removed (true, false).
    QList<bool> told;
    const QString typed = QStringLiteral("sk_0123456789abcdef0123456789abcdef");
};

}  // namespace

TEST_F(ElevenLabsKeyTest, AKeyElevenLabsTakesIsKeptAndTheSavedRowShows) {
    EXPECT_EQ(key.status(), "For languages without a speech model here");
    // The blanks and the line break stand for a careless copy. The store and the request are both
    // compared with the bare key below, so they must be trimmed off before either gets it.
    key.paste("  " + typed + "\n");
    // paste only starts the check. The answer needs the event loop, so right after the call the
    // model is trying and nothing is saved yet.
    EXPECT_TRUE(key.trying());
    EXPECT_FALSE(key.saved());
    // The fake of ElevenLabs on 127.0.0.1 is asked and takes the key: the
    // card names it, not ElevenLabs.
    EXPECT_EQ(key.status(), "Asking the program at " + server.base().toString() + "\u2026");
    settle();
    EXPECT_TRUE(key.saved());
    EXPECT_EQ(key.status(), "Works \u2014 the program at " + server.base().toString() + " took the key");
    EXPECT_EQ(stored(), typed);
    EXPECT_EQ(told, QList<bool>{true});
    // One paste makes exactly one request; a second check of the same key would show here.
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().first().path, "/v1/user");
    EXPECT_EQ(server.requests().first().apiKey, typed.toUtf8());

    key.remove();
    // Removal finishes in the event loop too, hence the wait before the store is read.
    ASSERT_TRUE(runUntil([&] { return !key.saved(); }));
    EXPECT_EQ(stored(), std::nullopt);
    EXPECT_EQ(told, (QList<bool>{true, false}));
}

TEST_F(ElevenLabsKeyTest, WhatElevenLabsAnswersDecidesWhetherTheKeyStays) {
    // One answer from the server and what must follow. kept decides three things at once: whether
    // the model says saved, whether the store holds a key and whether the field is emptied.
    struct Case {
        const char* what;
        int status;
        QByteArray body;
        bool kept;
        QString trouble;
    };
    // The first two answers share the status 401 and differ only in the body. invalid_api_key
    // turns the key away, while missing_permissions comes from an account that knows the key, so
    // it stays. The status alone therefore can't decide.
    const Case cases[] = {
        {"refused", 401, R"({"detail":{"status":"invalid_api_key"}})", false,
         "ElevenLabs refused this key. Copy it again, or make a new one."},
        {"a key that may not read the account",
         401,
         R"({"detail":{"status":"missing_permissions","message":"missing user_read"}})",
         true,
         {}},
        {"trouble at ElevenLabs", 503, "{}", false,
         "ElevenLabs couldn't check the key (it answered 503). Try again in a moment."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one store. The second one leaves a key behind, and without this the
        // third, which expects none, would find it.
        ASSERT_TRUE(testsupport::await(PrompterKeys::forget(ElevenLabsKeyModel::account())));
        // A new model for each case, so no trouble or draft is carried over from the case before.
        ElevenLabsKeyModel fresh;
        server.setUser(c.status, c.body);
        fresh.paste(typed);
        ASSERT_TRUE(runUntil([&] { return !fresh.trying(); }));
        EXPECT_EQ(fresh.saved(), c.kept);
        EXPECT_EQ(stored().has_value(), c.kept);
        EXPECT_EQ(fresh.trouble(), c.trouble);
        // A key not kept goes back into the field, to be mended there.
        EXPECT_EQ(fresh.draft(), c.kept ? QString() : typed);
    }
}

TEST_F(ElevenLabsKeyTest, AKeyThatNeverReachedElevenLabsIsNotKeptAndStaysInTheField) {
    // Listening for a moment gets a free port from the system. Once closed, nothing answers there,
    // so the connection is refused for real.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    // The port has to be read while probe still listens: serverPort() gives 0 after close().
    ElevenLabsHost::setBase(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort())));
    probe.close();
    key.paste(typed);
    settle();
    EXPECT_FALSE(key.saved());
    EXPECT_EQ(stored(), std::nullopt);
    EXPECT_EQ(key.trouble(), "ElevenLabs couldn't be reached: 127.0.0.1 refused the connection. Is a proxy or "
                             "firewall in the way? Try again in a moment.");
    EXPECT_EQ(key.draft(), typed) << "Save tries it again";
    EXPECT_TRUE(told.isEmpty());
}

// The address the app takes from TAVRO_ELEVENLABS_BASE_URL at its start,
// as a user tries the key's card against a program on this computer that
// answers ElevenLabs' account request: the refused key stays in the field
// with the reason, and the next key, taken, is kept.
TEST_F(ElevenLabsKeyTest, TheKeyIsTriedAtTheAddressOfTheVariable) {
    for (const QString host : {"127.0.0.1", "localhost"}) {
        SCOPED_TRACE(host.toStdString());
        // SetUp has already set the fake's address. Clearing it first means the check below can
        // pass only if apply read the variable.
        ElevenLabsHost::setBase({});
        QProcessEnvironment environment;
        environment.insert("TAVRO_ELEVENLABS_BASE_URL",
                           QStringLiteral("http://%1:%2").arg(host).arg(server.base().port()));
        ElevenLabsHost::apply(environment);
        EXPECT_EQ(ElevenLabsHost::base(), QUrl(QStringLiteral("http://%1:%2").arg(host).arg(server.base().port())));

        ElevenLabsKeyModel card;
        // The server's list keeps growing over both rounds, so requests are counted from here:
        // asked is 0 for the first host and 2 for the second.
        const qsizetype asked = server.requests().size();
        server.setUser(401, R"({"detail":{"status":"invalid_api_key","message":"Invalid API key"}})");
        card.editDraft(typed);
        card.paste(card.draft());
        ASSERT_TRUE(runUntil([&] { return !card.trying(); }));
        EXPECT_EQ(card.trouble(), "ElevenLabs refused this key. Copy it again, or make a new one.");
        EXPECT_EQ(card.draft(), typed);
        EXPECT_FALSE(card.saved());
        // After a refusal the status goes back to its resting line; the reason is told by trouble
        // alone.
        EXPECT_EQ(card.status(), "For languages without a speech model here");
        EXPECT_EQ(stored(), std::nullopt);

        const QString other = QStringLiteral("sk_fedcba9876543210fedcba9876543210");
        server.setUser(200, R"({"subscription":{"tier":"free"}})");
        card.editDraft(other);
        card.paste(card.draft());
        ASSERT_TRUE(runUntil([&] { return !card.trying(); }));
        EXPECT_TRUE(card.saved());
        // The refusal of the first key must not linger once the second is taken.
        EXPECT_EQ(card.trouble(), QString());
        EXPECT_EQ(card.status(), QStringLiteral("Works \u2014 the program at http://%1:%2 took the key")
                                     .arg(host)
                                     .arg(server.base().port()));
        EXPECT_EQ(stored(), other);

        ASSERT_EQ(server.requests().size(), asked + 2);
        EXPECT_EQ(server.requests().at(asked).path, "/v1/user");
        EXPECT_EQ(server.requests().at(asked).apiKey, typed.toUtf8());
        EXPECT_EQ(server.requests().at(asked + 1).apiKey, other.toUtf8());
        // The next host's round expects an empty store after its refusal, so the key kept in this
        // one is dropped.
        ASSERT_TRUE(testsupport::await(PrompterKeys::forget(ElevenLabsKeyModel::account())));
    }
}

// The same on the card in a real window: the key typed into the field and
// saved with its button, refused by the program at the variable's address.
TEST_F(ElevenLabsKeyTest, TheCardShowsTheRefusalAndKeepsTheTypedKey) {
    useTheVariable();
    server.setUser(401, R"({"detail":{"status":"invalid_api_key","message":"Invalid API key"}})");
    const std::unique_ptr<SettingsScene> window = cardWindow();
    SettingsScene& scene = *window;
    QQuickItem* card = scene.find("card");
    ASSERT_NE(card, nullptr);
    QQuickItem* input = findItem(card, "input");
    ASSERT_NE(input, nullptr);
    // Key events are sent to the window, which hands them to the item with active focus; without
    // this line the letters would not reach the field.
    input->forceActiveFocus();
    for (const QChar letter : typed) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            // The letter travels as the event's text and the key code stays 0, so no keyboard
            // layout is involved. sendEvent delivers at once, and the draft is complete when the
            // loop ends.
            QKeyEvent event(type, 0, Qt::NoModifier, QString(letter));
            QCoreApplication::sendEvent(scene.window(), &event);
        }
    }
    EXPECT_EQ(key.draft(), typed);
    QQuickItem* save = findItem(card, "pasteButton");
    ASSERT_NE(save, nullptr);
    const QPointF middle = save->mapToScene(QPointF(save->width() / 2, save->height() / 2));
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // A click is a press and a release at the same point. The last button argument is what is
        // still held, so the release carries none.
        QMouseEvent event(type, middle, scene.window()->mapToGlobal(middle), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(scene.window(), &event);
    }
    // trying() is also false before the check has begun. Asking for the one request as well makes
    // a click that missed the button fail here.
    ASSERT_TRUE(runUntil([&] { return server.requests().size() == 1 && !key.trying(); }));
    testsupport::drainEvents();
    QQuickItem* trouble = findItem(card, "elevenLabsTrouble");
    ASSERT_NE(trouble, nullptr);
    EXPECT_TRUE(trouble->isVisible());
    EXPECT_EQ(trouble->property("text").toString(), "ElevenLabs refused this key. Copy it again, or make a new one.");
    EXPECT_TRUE(findItem(card, "elevenLabsField")->isVisible());
    EXPECT_EQ(input->property("text").toString(), typed);
    EXPECT_EQ(server.requests().first().apiKey, typed.toUtf8());
    scene.grab().save(testsupport::artefactPath("elevenlabs-key", "refused-at-the-variables-address"));
}

// The card in a real window once the program at the variable's address took
// the key: its status names that program, whole on its line, not
// ElevenLabs.
TEST_F(ElevenLabsKeyTest, TheCardSaysTheProgramAtTheVariablesAddressTookTheKey) {
    useTheVariable();
    const std::unique_ptr<SettingsScene> window = cardWindow();
    SettingsScene& scene = *window;
    QQuickItem* card = scene.find("card");
    ASSERT_NE(card, nullptr);
    // Pasted into the model and not through the field, so the card has to follow a change it
    // didn't start.
    key.paste(typed);
    settle();
    testsupport::drainEvents();
    ASSERT_TRUE(key.saved());
    QQuickItem* status = findItem(card, "elevenLabsStatus");
    ASSERT_NE(status, nullptr);
    const QString expected =
        QStringLiteral("Works \u2014 the program at http://127.0.0.1:%1 took the key").arg(server.base().port());
    EXPECT_EQ(status->property("text").toString(), expected);
    EXPECT_TRUE(status->isVisible());
    EXPECT_FALSE(status->property("truncated").toBool());
    EXPECT_TRUE(findItem(card, "elevenLabsSaved")->isVisible());
    EXPECT_EQ(stored(), typed);
    EXPECT_EQ(key.keyNote(), QStringLiteral("Make a key on ElevenLabs under your profile's API keys. It stays in this "
                                            "computer's keyring and goes only to the program at http://127.0.0.1:%1.")
                                 .arg(server.base().port()));
    scene.grab().save(testsupport::artefactPath("elevenlabs-key", "taken-at-the-variables-address"));
    ASSERT_TRUE(testsupport::await(PrompterKeys::forget(ElevenLabsKeyModel::account())));
}

TEST_F(ElevenLabsKeyTest, WhatIsNoKeyIsNeverStoredOrSent) {
    // The last two texts have 43 and 39 characters, more than the 35 of the key used elsewhere, so
    // a least length alone would not turn them away.
    for (const QString& text : {QStringLiteral("short"), QStringLiteral("https://elevenlabs.io/app/settings/api-keys"),
                                QStringLiteral("two words that are long enough together")}) {
        key.paste(text);
        EXPECT_EQ(key.trouble(),
                  "That isn't a key. On ElevenLabs, copy the key from your profile's API keys, then paste here.");
        // Checked with no wait in between: the text is turned down inside paste itself, before any
        // request starts.
        EXPECT_FALSE(key.trying());
    }
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(stored(), std::nullopt);
}
