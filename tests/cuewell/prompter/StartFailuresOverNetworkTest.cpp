/*
 * Runs a prompter's start against a fake HTTP server on a real socket and checks what it reports
 * when the AI refuses, can't be reached or answers oddly. The fixture plugs its own model list and
 * AI factory into PrompterHost, so requests reach the fake server, whose handler picks the reply.
 * A test sets up the replies first, then starts the prompter, spins the event loop until it
 * settles and reads status, running and active. The PrompterHost hooks are static and the factory
 * captures the fixture, so they are cleared again once the prompter is stopped.
 */
#include "Cuewell/ai/AnthropicPrompterAI.h"
#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/prompter/PrompterStatus.h"
#include "Platform/defaults/Defaults.h"
#include "fakes/sse/FakeSSEServer.h"
#include "fakes/sse/ProviderStreams.h"
#include "support/EventLoop.h"
#include "support/TestNetwork.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

using fakes::FakeSSEServer;
using Reply = FakeSSEServer::Reply;

// The session's start when the API-key clients of the linked models are
// refused over a real socket: the status says in a sentence what the
// provider answered, and which model answers instead.
class StartFailuresOverNetwork : public ::testing::Test {
protected:
    void SetUp() override {
        // Two candidates are needed: Sonnet, chosen below, and Opus to take over when Sonnet
        // fails.
        PrompterHost::choices = [] { return QList<PrompterModel>{PrompterModel::sonnet, PrompterModel::opus}; };
        // The raw value goes out as the model's name in the request, and the keys of answers have
        // to match it. The client gets the fake server's address, so its requests go there instead
        // of to the real provider.
        PrompterHost::makeAI = [this](PrompterModel model) -> std::unique_ptr<PrompterAI> {
            return std::make_unique<AnthropicPrompterAI>(QStringLiteral("sk-test-key"), model.rawValue(), network,
                                                         server.url());
        };
        // A model without an entry in answers gets a healthy stream saying "ready". With just
        // "sonnet" listed, Sonnet fails and Opus starts.
        server.replyTo = [this](const FakeSSEServer::Request& request) {
            const QString model = request.json().value(QStringLiteral("model")).toString();
            if (const auto answer = answers.find(model); answer != answers.end()) {
                return answer->second;
            }
            return Reply{200, "text/event-stream", fakes::anthropicStream({QStringLiteral("ready")})};
        };
        prompter.home = [this] { return QUrl::fromLocalFile(folder.filePath(QStringLiteral("home"))); };
        prompter.setListen(false);
        prompter.setWatch(false);
        prompter.setModel(PrompterModel::sonnet);
    }
    void TearDown() override {
        // Stopped while the hooks are still set. The factory holds a pointer to this fixture,
        // which would dangle in the static if it were left there for the next test.
        prompter.stop();
        PrompterHost::makeAI = nullptr;
        PrompterHost::choices = nullptr;
    }

    // Starts and waits until the start has come to something.
    void start() {
        prompter.start();
        // Settled means either outcome, started or failed, so the tests check active() themselves.
        // The loop has to spin because the replies arrive through real sockets.
        ASSERT_TRUE(testsupport::runUntil([this] { return !prompter.starting(); }, testsupport::realWork));
    }

    // Builds the provider's JSON error body by plain concatenation, without escaping, so type and
    // message must not contain quotes or backslashes. The 401 case gives
    // {"type":"error","error":{"type":"authentication_error","message":"invalid x-api-key"}}.
    static Reply error(int status, const QByteArray& type, const QByteArray& message) {
        return Reply{status,
                     "application/json",
                     {R"({"type":"error","error":{"type":")" + type + R"(","message":")" + message + R"("}})"}};
    }

    // The order of these members matters: defaults takes a path inside folder, and prompter comes
    // after defaults, server and network so that it is destroyed before them.
    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath(QStringLiteral("defaults.conf"))};
    FakeSSEServer server;
    testsupport::TestNetwork network;
    Prompter prompter{defaults};
    // The reply to every request for a model, by its name.
    std::map<QString, Reply> answers;
};

TEST_F(StartFailuresOverNetwork, TheStatusSaysWhatTheProviderAnsweredAndWhichModelAnswersInstead) {
    struct Case {
        const char* name;
        Reply reply;
        const char* said;
    };
    // The expected sentences are worded for the user and don't quote the body: "invalid x-api-key"
    // becomes "refused the key". The 500 case is the one that shows its status number.
    const QList<Case> cases{
        {"a refused key", error(401, "authentication_error", "invalid x-api-key"), "Claude Sonnet refused the key."},
        {"an overloaded provider", error(529, "overloaded_error", "Overloaded"),
         "Claude Sonnet is overloaded right now."},
        {"an unknown model", error(404, "not_found_error", "model: sonnet"), "Claude Sonnet doesn't know this model."},
        {"a server in trouble", error(500, "api_error", "Internal server error"),
         "Claude Sonnet is having trouble (500)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the whole map, so nothing of the previous case stays, and Opus has no entry and
        // answers normally.
        answers = {{QStringLiteral("sonnet"), c.reply}};
        start();
        ASSERT_TRUE(prompter.active());
        EXPECT_EQ(prompter.running(), PrompterModel::opus);
        EXPECT_EQ(prompter.status().value_or(QString()).toStdString(),
                  std::string(c.said) + " Claude Opus answers this call.");
        // The cases share one prompter, so it has to be stopped for the next start to be a fresh
        // one.
        prompter.stop();
    }
}

TEST_F(StartFailuresOverNetwork, WhenNoModelStartsTheStatusGivesTheFirstFailureAsASentence) {
    // The two models fail differently on purpose: the status must carry Sonnet's 401 and not
    // Opus's later 529.
    answers = {{QStringLiteral("sonnet"), error(401, "authentication_error", "invalid x-api-key")},
               {QStringLiteral("opus"), error(529, "overloaded_error", "Overloaded")}};
    start();
    EXPECT_FALSE(prompter.active());
    EXPECT_EQ(prompter.status().value_or(QString()).toStdString(),
              "Couldn't start the prompter's AI: Claude Sonnet refused the key.");

    // A server nobody listens on any more.
    answers.clear();
    // Captured by value, because the factory stays installed until TearDown, after this local is
    // gone. Moving the address to port 1 makes the connection itself fail, so there is no HTTP
    // status to word and the sentence becomes "couldn't be reached".
    const QUrl gone = server.url();
    PrompterHost::makeAI = [this, gone](PrompterModel model) -> std::unique_ptr<PrompterAI> {
        QUrl nowhere = gone;
        nowhere.setPort(1);
        return std::make_unique<AnthropicPrompterAI>(QStringLiteral("sk-test-key"), model.rawValue(), network, nowhere);
    };
    start();
    EXPECT_FALSE(prompter.active());
    EXPECT_EQ(prompter.status().value_or(QString()).toStdString(),
              "Couldn't start the prompter's AI: Claude Sonnet couldn't be reached.");
}

// The chosen model warms up, then the provider refuses everything: the
// start-up check fails, and so does every spare's warm-up. The session's
// model is named as running only while its back-end really answers.
TEST_F(StartFailuresOverNetwork, AModelThatFailsRightAfterItsWarmUpIsNotNamedAsRunning) {
    int requests = 0;
    // Counts requests whatever their model: number 1, the warm-up, succeeds and from number 2 on
    // the answer is 529. Opus is therefore refused as well and can't rescue the session.
    server.replyTo = [&requests](const FakeSSEServer::Request&) {
        if (++requests == 1) {
            return Reply{200, "text/event-stream", fakes::anthropicStream({QStringLiteral("ready")})};
        }
        return error(529, "overloaded_error", "Overloaded");
    };
    QList<std::optional<PrompterModel>> named;
    // Connected before the start so that the first naming is recorded too. The slot reads
    // running() at the moment of the signal, which keeps a value that is soon withdrawn.
    QObject::connect(&prompter, &Prompter::runningChanged, &prompter,
                     [this, &named] { named.append(prompter.running()); });
    start();
    ASSERT_TRUE(prompter.active());
    ASSERT_TRUE(testsupport::runUntil([this] { return prompter.status() == PrompterStatus::nobodyAnswering(); },
                                      testsupport::realWork));
    // Losing the back-end doesn't end the session: it stays active with no model named.
    EXPECT_TRUE(prompter.active());
    EXPECT_EQ(prompter.running(), std::nullopt);
    // Exactly two changes: Sonnet is named after its warm-up, then withdrawn. Opus must not appear
    // in between.
    EXPECT_EQ(named, (QList<std::optional<PrompterModel>>{PrompterModel::sonnet, std::nullopt}));
}

// The check is answered with what each case gives, the warm-up "ready".
TEST_F(StartFailuresOverNetwork, ACheckAnsweredOtherwiseThanReadyIsSaidAsSuchAndNeverReachesTheStrip) {
    QStringList checkAnswer;
    // Tells the check from a warm-up by looking for the check message in the raw body, which works
    // as long as JSON leaves that text unescaped. The answer is captured by reference, so each
    // case changes it without installing a new handler.
    server.replyTo = [&checkAnswer](const FakeSSEServer::Request& request) {
        const bool check = request.body.contains(Prompter::checkMessage().toUtf8());
        return Reply{200, "text/event-stream",
                     fakes::anthropicStream(check ? checkAnswer : QStringList{QStringLiteral("ready")})};
    };
    struct Case {
        const char* name;
        QStringList pieces;
        bool ready;
    };
    // "rea" and "dy" show that the pieces are joined before they are judged, and "Ready." that
    // capitals and a full stop don't matter.
    const QList<Case> cases{
        {"ready", {QStringLiteral("rea"), QStringLiteral("dy")}, true},
        {"ready dressed", {QStringLiteral("Ready.")}, true},
        {"a sentence of its own",
         {QStringLiteral("Tell them the pilot "), QStringLiteral("starts in March with two teams.")},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        checkAnswer = c.pieces;
        prompter.start();
        ASSERT_TRUE(testsupport::runUntil(
            [this] {
                // The end of starting isn't enough here, since the check's verdict may come later.
                // Statuses about checking or not listening are passed over until another one
                // appears.
                const auto kind = PrompterStatus::kindOf(prompter.status());
                return prompter.active() && prompter.status() && kind != PrompterStatus::Kind::checking &&
                       kind != PrompterStatus::Kind::notListening;
            },
            testsupport::realWork));
        const QString status = prompter.status().value_or(QString());
        if (c.ready) {
            // Compared by its beginning, because the measured time that follows differs from run
            // to run.
            EXPECT_TRUE(status.startsWith(QStringLiteral("Ready: Claude Sonnet answers in "))) << status.toStdString();
        } else {
            EXPECT_EQ(status.toStdString(), "Claude Sonnet didn't answer the test before the call as asked. Its "
                                            "answers may not keep to the prompter's rules.");
        }
        // "pilot" occurs in the third case's answer, so finding it here would mean the model's own
        // text had leaked into the status.
        EXPECT_FALSE(status.contains(QStringLiteral("pilot")));
        EXPECT_TRUE(prompter.lines().isEmpty()) << "the check's answer is not a cue";
        EXPECT_EQ(prompter.running(), PrompterModel::sonnet) << "an AI that answers stays";
        prompter.stop();
    }
}

}  // namespace
