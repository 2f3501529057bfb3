/*
 * Drives ConnectModel through pasting, saving, testing and forgetting keys, and compares what the
 * card shows with what is stored, requested and logged. A pasted key is stored first, which raises
 * the revision to 1, and then tried against the fake provider. If the try fails in a way that says
 * nothing good about the key, the former key is put back, the revision becomes 2 and the text
 * returns to the draft. Answers have to be queued before the paste, and the outcome is awaited on
 * the event loop, often by way of the revision.
 */
#include "ConnectFixture.h"

#include "Cuewell/ai/Connections.h"
#include "Cuewell/ai/PrompterKeys.h"
#include "Cuewell/settings/ConnectModel.h"
#include "Platform/defaults/Defaults.h"
#include "support/Await.h"
#include "support/EventLoop.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Check = ConnectModel::Check;
using testsupport::runUntil;

namespace {

class ConnectModelTest : public ConnectFixture {
protected:
    // Waits until the provider's test has ended and the model has settled.
    bool settled(Provider provider, int revision) {
        // A check that has not begun isn't running either, so hasCheck() is needed to tell "ended"
        // from "not yet started".
        return runUntil([&] {
            const Check check = model.check(provider);
            return model.revision() >= revision && check.kind != Check::Kind::running && model.hasCheck(provider);
        });
    }

    // Built before SetUp() runs and destroyed after TearDown(). Tests that loop over cases make a
    // model of their own in each round, so that the revision counts from 0 again.
    ConnectModel model;
};

const QString refusedSentence = QStringLiteral("OpenAI refused this key. Copy it again, or make a new one.");

}  // namespace

// The length limits are inclusive: 20 and 400 characters pass, 19 and 401 don't. Blanks around the
// key are cut off, but a blank or line break inside it refuses the whole paste.
TEST_F(ConnectModelTest, APasteIsStoredOnlyWhenItIsShapedLikeAKey) {
    const QString refusal = QStringLiteral(
        "That isn't a key. On OpenAI Platform, press the copy button next to the new key, then paste here.");
    struct Case {
        const char* what;
        QString text;
        std::optional<QString> stored;  // none: refused
    };
    const Case cases[] = {
        {"19 characters", keyOf(19), std::nullopt},
        {"20 characters", keyOf(20), keyOf(20)},
        {"400 characters", keyOf(400), keyOf(400)},
        {"401 characters", keyOf(401), std::nullopt},
        {"blanks, a tab and a line break around it", " \t" + keyOf(30, u'a') + "\n ", keyOf(30, u'a')},
        {"a web address", QStringLiteral("https://platform.openai.com/api-keys"), std::nullopt},
        {"two keys on two lines", keyOf(24, u'b') + "\n" + keyOf(24, u'c'), std::nullopt},
        {"a blank inside", QStringLiteral("sk-abcdefghij klmnopqrstuvwxyz"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The key store lasts for the whole test, so the key of the case before is cleared first.
        ASSERT_TRUE(testsupport::await(Connections::setKey(Provider::openai, std::nullopt)).ok());
        ConnectModel fresh;
        // A draft that is already there shows both outcomes: a refused paste leaves it alone, an
        // accepted one empties it.
        fresh.setDraft(Provider::openai, QStringLiteral("typed"));
        // Only an accepted paste sends requests. Answers queued for a refused one would be left
        // over for the next case.
        if (c.stored) {
            answerOpenAI(200);
        }
        fresh.paste(c.text, Provider::openai);
        if (!c.stored) {
            EXPECT_EQ(fresh.trouble(Provider::openai), refusal);
            EXPECT_EQ(fresh.draft(Provider::openai), "typed");
            // Storing runs on the event loop, so pending work gets its chance before the test says
            // that no key was stored.
            testsupport::drainEvents();
            EXPECT_EQ(Connections::key(Provider::openai), std::nullopt);
            EXPECT_EQ(fresh.revision(), 0);
            continue;
        }
        ASSERT_TRUE(runUntil([&] { return fresh.check(Provider::openai).kind == Check::Kind::ok; }));
        EXPECT_EQ(Connections::key(Provider::openai), c.stored);
        EXPECT_EQ(fresh.draft(Provider::openai), QString());
        EXPECT_EQ(fresh.trouble(Provider::openai), std::nullopt);
        EXPECT_EQ(fresh.revision(), 1);
    }
}

TEST_F(ConnectModelTest, AKeyIsKeptInTheSecretServiceAndTriedAtOnce) {
    useSecretService();
    // The fake clock moves on by 1340 ms when the warm-up request arrives, which the card and the
    // log both show as 1.3 s.
    answerOpenAI(200, 1340ms);
    const QString key = keyOf(40, u'x');
    model.paste(key, Provider::openai);
    ASSERT_TRUE(settled(Provider::openai, 1));

    // The fake of OpenAI on 127.0.0.1 answered: the card names it, not OpenAI.
    EXPECT_EQ(model.check(Provider::openai),
              Check::ok(QStringLiteral("Works \u2014 the program at http://127.0.0.1:%1 took the key and answered in "
                                       "1.3 s")
                            .arg(server.url().port())));
    EXPECT_EQ(testsupport::await(PrompterKeys::get(QStringLiteral("openai"))), key);
    EXPECT_EQ(Connections::link(Provider::openai), LinkKind::key);
    EXPECT_EQ(platform::Defaults::standard().string("cuewell.link.openai"), "key");
    // The model list comes first, so the warm-up asks for a model this key has.
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests()[0].target, "/v1/models");
    EXPECT_EQ(server.requests()[0].header("authorization"), "Bearer " + key.toUtf8());
    EXPECT_EQ(server.requests()[1].json().value("model").toString(), "gpt-5.5-mini");
    EXPECT_EQ(server.requests()[1].json().value("instructions").toString(), ConnectModel::testRules());
    // The filter keeps only the lines about key tests, and there must be exactly one for this try.
    EXPECT_EQ(logLines().filter(QRegularExpression("^test ")), QStringList{"test openai (key): ok in 1.3 s"});
}

// Runs twice, because taking back means two things: with no former key the field of the store ends
// up empty, with a former key that one returns.
TEST_F(ConnectModelTest, AKeyTheProviderRefusesIsTakenBackWithTheReason) {
    useSecretService();
    for (bool earlier : {false, true}) {
        SCOPED_TRACE(earlier ? "replacing a key" : "the first key");
        const QString before = keyOf(30, u'e');
        ASSERT_TRUE(
            testsupport::await(Connections::setKey(Provider::openai, earlier ? std::optional(before) : std::nullopt))
                .ok());
        ConnectModel fresh;
        answerOpenAI(401);
        // Its "sk-proj" beginning makes a leak into the log easy to find below, and the fake's
        // refusal carries a masked key ending in "abcd" for the same purpose.
        const QString refused = QStringLiteral("sk-proj-abc123def456ghi789jkl012");
        fresh.paste(refused, Provider::openai);
        // The first step of the revision is the storing, the second the taking back, so 2 means
        // the whole round has ended.
        ASSERT_TRUE(runUntil([&] { return fresh.revision() == 2; }));

        EXPECT_EQ(fresh.trouble(Provider::openai), refusedSentence);
        EXPECT_EQ(fresh.check(Provider::openai), Check::idle());
        // The refused key is back in its field, so one wrong character is
        // mended there instead of the whole key typed again.
        EXPECT_EQ(fresh.draft(Provider::openai), refused);
        // The key is read in two ways, through PrompterKeys and through Connections, and both must
        // agree after the taking back.
        const std::optional<QString> kept = testsupport::await(PrompterKeys::get(QStringLiteral("openai")));
        EXPECT_EQ(kept, earlier ? std::optional(before) : std::nullopt);
        EXPECT_EQ(Connections::key(Provider::openai), kept);
    }
    // Neither the key nor what OpenAI echoed of it reaches the log.
    const QStringList lines = logLines().filter(QRegularExpression("^test "));
    // One line for each of the two rounds.
    ASSERT_EQ(lines.size(), 2);
    for (const QString& line : lines) {
        EXPECT_TRUE(line.startsWith("test openai (key): failed \u2014 the server answered with status 401: "))
            << line.toStdString();
        EXPECT_FALSE(line.contains("sk-proj")) << line.toStdString();
        EXPECT_FALSE(line.contains("abcd")) << line.toStdString();
        EXPECT_TRUE(line.contains("[key]")) << line.toStdString();
    }
}

TEST_F(ConnectModelTest, AKeychainThatWillNotTakeTheKeyBackIsSaid) {
    ASSERT_TRUE(testsupport::await(Connections::setKey(Provider::openai, keyOf(30, u'o'))).ok());
    answerOpenAI(401);
    // The store starts refusing only when the warm-up request arrives. By then the new key has
    // been stored and the taking back has not begun; any earlier, and the paste itself would fail.
    QObject::connect(&server, &fakes::FakeSSEServer::requestReceived, &server, [this] {
        if (server.requests().last().target.endsWith("/responses")) {
            store.setRefusing(true);
        }
    });
    const QString refused = keyOf(32, u'r');
    model.paste(refused, Provider::openai);
    ASSERT_TRUE(runUntil([&] { return model.revision() == 2; }));
    EXPECT_EQ(model.trouble(Provider::openai),
              refusedSentence + " The key could not be taken back: the keyring refused to keep the key.");
    // Since the former key could not be written again, the refused one is still the key in use,
    // and the trouble text has to admit it.
    EXPECT_EQ(Connections::key(Provider::openai), refused);
}

// The first key's refusal arrives after a second key has been saved. Taking back must then be
// skipped, or it would overwrite the newer key.
TEST_F(ConnectModelTest, AKeySavedWhileTheFormerWasTriedIsNotTakenBack) {
    answerOpenAI(401);
    answerOpenAI(200);
    const QString first = keyOf(30, u'f');
    const QString second = keyOf(30, u's');
    bool pasted = false;
    QObject::connect(&server, &fakes::FakeSSEServer::requestReceived, &server, [&] {
        // The second key's own warm-up ends in "/responses" too, so the flag keeps the paste from
        // happening again.
        if (!pasted && server.requests().last().target.endsWith("/responses")) {
            pasted = true;
            model.paste(second, Provider::openai);
        }
    });
    model.paste(first, Provider::openai);
    // Four requests are a model list and a warm-up for each of the two keys.
    ASSERT_TRUE(
        runUntil([&] { return server.requests().size() == 4 && !model.check(Provider::openai).text.isEmpty(); }));
    ASSERT_TRUE(runUntil([&] { return model.check(Provider::openai).kind == Check::Kind::ok; }));
    EXPECT_EQ(Connections::key(Provider::openai), second);
    // Here 2 stands for two storings. A taking back would have raised it further.
    EXPECT_EQ(model.revision(), 2);
    EXPECT_EQ(model.trouble(Provider::openai), std::nullopt);
}

TEST_F(ConnectModelTest, AManualTestThatIsRefusedTakesNothingBack) {
    const QString key = keyOf(30, u'm');
    ASSERT_TRUE(testsupport::await(Connections::setKey(Provider::openai, key)).ok());
    // A manual test asks for no model list, so only the warm-up answer is queued.
    answerWarmUp(401);
    QCoro::waitFor(model.test(Provider::openai));
    // The reason appears as the result of the check, because the key stays and there is nothing to
    // put back in the field.
    EXPECT_EQ(model.check(Provider::openai), Check::failed(refusedSentence));
    EXPECT_EQ(Connections::key(Provider::openai), key);
    // The key was set through Connections and not through the model, and a manual test doesn't
    // raise the revision.
    EXPECT_EQ(model.revision(), 0);
}

// No answer is queued, as the test fails for want of a link. The sentence must name the app or
// provider and must not claim that a key was refused.
TEST_F(ConnectModelTest, AProviderWithoutALinkFailsWithItsAppsOwnSentence) {
    QCoro::waitFor(model.test(Provider::gemini));
    const Check check = model.check(Provider::gemini);
    EXPECT_EQ(check.kind, Check::Kind::failed);
    EXPECT_TRUE(check.text.contains("Antigravity") || check.text.contains("Gemini")) << check.text.toStdString();
    EXPECT_FALSE(check.text.contains("refused"));
    const QStringList lines = logLines().filter(QRegularExpression("^test "));
    ASSERT_EQ(lines.size(), 1);
    // The log puts "none" where a linked provider has the kind of its link, such as "key".
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("test gemini (none): failed \u2014 ")));
}

TEST_F(ConnectModelTest, ForgettingAndChoosingAWayResetTheTestAndRaiseTheRevision) {
    ASSERT_TRUE(testsupport::await(Connections::setKey(Provider::claude, keyOf(30))).ok());
    model.setDraft(Provider::claude, QStringLiteral("half"));
    model.forget(Provider::claude);
    // Forgetting ends on the event loop and has to be awaited, while use() below has raised the
    // revision by the time it returns.
    ASSERT_TRUE(runUntil([&] { return model.revision() == 1; }));
    EXPECT_EQ(Connections::key(Provider::claude), std::nullopt);
    EXPECT_EQ(model.check(Provider::claude), Check::idle());
    // Forgetting removes the stored key but leaves a half-typed one in the field.
    EXPECT_EQ(model.draft(Provider::claude), "half");

    model.use(Provider::claude, LinkKind::app);
    EXPECT_EQ(model.revision(), 2);
    EXPECT_EQ(Connections::chosen(Provider::claude), LinkKind::app);

    // A blank draft stores nothing and changes nothing.
    model.setDraft(Provider::claude, QStringLiteral("  \n"));
    model.save(Provider::claude);
    testsupport::drainEvents();
    EXPECT_EQ(model.revision(), 2);
    EXPECT_EQ(Connections::key(Provider::claude), std::nullopt);
}

TEST_F(ConnectModelTest, AKeyThatNeverReachedTheProviderIsNotKeptAndStaysInTheField) {
    // Nothing listens where OpenAI is looked for.
    QTcpServer probe;
    // Listening for a moment makes the system hand out a free port. Once the probe is closed, a
    // connection to that port is refused.
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    Connections::openAIHost = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort()));
    probe.close();
    const QString key = keyOf(32, u'u');
    QSignalSpy trying(&model, &ConnectModel::tryingChanged);
    model.paste(key, Provider::openai);
    // Read straight after the paste, before the event loop has run, so the card can show the try
    // from the start.
    EXPECT_TRUE(model.trying(Provider::openai)) << "stored, but not yet known to work";
    ASSERT_TRUE(runUntil([&] { return model.revision() == 2; }));
    EXPECT_FALSE(model.trying(Provider::openai));
    // One signal when the try begins and one when it ends.
    EXPECT_EQ(trying.count(), 2);
    EXPECT_EQ(Connections::key(Provider::openai), std::nullopt);
    EXPECT_EQ(Connections::link(Provider::openai), std::nullopt);
    EXPECT_EQ(model.check(Provider::openai), Check::idle());
    EXPECT_EQ(model.trouble(Provider::openai),
              "OpenAI couldn't be reached: 127.0.0.1 refused the connection. Is a proxy or firewall in the way? Try "
              "again in a moment.");
    EXPECT_EQ(model.draft(Provider::openai), key) << "Save tries it again";
}

// With 429 or 404 the key is kept although its try failed. With 503 the key remains unproven and
// with 401 it is refused, so both are taken back.
TEST_F(ConnectModelTest, OnlyAnAnswerPastTheKeyCheckKeepsAKeyThatFailedItsTry) {
    struct Case {
        int status;
        bool kept;
    };
    for (const Case c : {Case{429, true}, Case{404, true}, Case{503, false}, Case{401, false}}) {
        SCOPED_TRACE(c.status);
        ASSERT_TRUE(testsupport::await(Connections::setKey(Provider::openai, std::nullopt)).ok());
        ConnectModel fresh;
        answerOpenAI(c.status);
        const QString key = keyOf(30, u'q');
        fresh.paste(key, Provider::openai);
        // The revision alone is not enough for a kept key: it reads 1 as soon as the key is
        // stored, while the try still runs.
        ASSERT_TRUE(runUntil([&] {
            return !fresh.trying(Provider::openai) && fresh.check(Provider::openai).kind != Check::Kind::running &&
                   fresh.revision() == (c.kept ? 1 : 2);
        }));
        // A kept key shows a failed check, no trouble and an empty field. A key taken back shows
        // an idle check, the trouble and its text in the field again.
        EXPECT_EQ(Connections::key(Provider::openai).has_value(), c.kept);
        EXPECT_EQ(fresh.check(Provider::openai).kind, c.kept ? Check::Kind::failed : Check::Kind::idle);
        EXPECT_EQ(fresh.trouble(Provider::openai).has_value(), !c.kept);
        EXPECT_EQ(fresh.draft(Provider::openai), c.kept ? QString() : key);
    }
}

TEST_F(ConnectModelTest, AKeyTypedWhileTheFormerWasTriedStaysInTheFieldWhenTheFormerIsRefused) {
    answerOpenAI(401);
    bool typed = false;
    QObject::connect(&server, &fakes::FakeSSEServer::requestReceived, &server, [&] {
        if (!typed && server.requests().last().target.endsWith("/responses")) {
            typed = true;
            // Typed while the first key waits for its answer, so the field is no longer empty when
            // the refusal comes.
            model.setDraft(Provider::openai, QStringLiteral("sk-proj-begun"));
        }
    });
    model.paste(keyOf(30, u'w'), Provider::openai);
    ASSERT_TRUE(runUntil([&] { return model.revision() == 2; }));
    EXPECT_EQ(model.trouble(Provider::openai), refusedSentence);
    // The refused key returns to the field only if nothing has been typed there since. Otherwise
    // it would wipe out the newer text.
    EXPECT_EQ(model.draft(Provider::openai), "sk-proj-begun");
}
