#include "Cuewell/ai/ACPPrompterAI.h"
#include "Cuewell/ai/AgentLoss.h"
#include "FakeAgents.h"
#include "Platform/defaults/Defaults.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace std::chrono_literals;
using agenttests::Calls;
using agenttests::FakeAgents;
using testsupport::runUntil;

namespace {

class ACPAgent : public testing::Test {
protected:
    void SetUp() override { fakes.install("acp-agent", "agy"); }

    void startReady() { agenttests::startReady(ai, calls, fakes); }

    int prompts() const { return fakes.received("session/prompt").size(); }

    // Starts a session, runs turn 4 with the script and, once it speaks,
    // sends turn 5, which cancels it.
    void replaceARunningTurn(const QString& script) {
        startReady();
        ai.send(4, script, {});
        ASSERT_TRUE(runUntil([&] { return !calls.texts.isEmpty(); }));
        ai.send(5, "say:five", {});
        ASSERT_TRUE(runUntil([&] { return fakes.received("session/cancel").size() == 1; }));
    }

    testsupport::FakeClock clock;
    FakeAgents fakes;
    ACPPrompterAI ai;
    Calls calls;
};

}  // namespace

TEST_F(ACPAgent, OpensAWarmedSessionWithoutLendingTheAgentAnything) {
    fakes.setEnv("FAKE_ACP_MODELS", "gemini-4-neon-low,gemini-4-hydrogen-low,gemini-4-pro");
    startReady();
    EXPECT_EQ(fakes.arguments(), QStringList{"acp"});

    const QList<QJsonObject> lines = fakes.received();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(
        lines[0],
        (QJsonObject{
            {"jsonrpc", "2.0"},
            {"id", 1},
            {"method", "initialize"},
            {"params", QJsonObject{{"protocolVersion", 1},
                                   {"clientCapabilities",
                                    QJsonObject{{"fs", QJsonObject{{"readTextFile", false}, {"writeTextFile", false}}},
                                                {"terminal", false}}},
                                   {"clientInfo", QJsonObject{{"name", "helvane-prompter"}, {"version", "1"}}}}}}));
    EXPECT_EQ(lines[1].value("params"),
              QJsonObject({{"cwd", QDir(fakes.home()).absolutePath()}, {"mcpServers", QJsonArray()}}));
    EXPECT_EQ(lines[2].value("params"), QJsonObject({{"sessionId", "sess-1"}, {"modelId", "gemini-4-hydrogen-low"}}));
    EXPECT_EQ(
        lines[3].value("params").toObject().value("prompt"),
        QJsonArray({QJsonObject{{"type", "text"}, {"text", "Be brief.\n\nThe call is starting. Reply only: ready"}}}));
    EXPECT_EQ(platform::Defaults::standard().strings("prompter.antigravityModels"),
              (QStringList{"gemini-4-neon-low", "gemini-4-hydrogen-low", "gemini-4-pro"}));
    // The warm-up's own answer reaches nobody.
    EXPECT_TRUE(calls.texts.isEmpty());
    EXPECT_TRUE(calls.dones.isEmpty());
    EXPECT_FALSE(ai.busy());
}

TEST_F(ACPAgent, ChoosesTheWantedOfferedModelElseAQuickGemini) {
    struct Case {
        std::optional<QString> wanted;
        std::optional<QByteArray> offered;
        std::optional<QString> set;
    };
    const Case cases[] = {
        {std::nullopt, QByteArray("gemini-4-pro,gemini-5-flash-low,gemini-5-pro-low"), QString("gemini-5-flash-low")},
        {std::nullopt, QByteArray("gemini-4-pro,other-low"), std::nullopt},
        {QString("gemini-4-pro"), QByteArray("gemini-4-pro,gemini-4-neon-low"), QString("gemini-4-pro")},
        {QString("gemini-9"), QByteArray("gemini-4-pro,gemini-4-neon-low"), QString("gemini-4-neon-low")},
        {std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        FakeAgents own;
        own.install("acp-agent", "agy");
        if (c.offered) {
            own.setEnv("FAKE_ACP_MODELS", *c.offered);
        }
        platform::Defaults::standard().set("prompter.antigravityModels", QStringList{"stale"});
        ACPPrompterAI agent(c.wanted);
        const auto outcome = agenttests::finish(agent.start("rules", own.home()));
        ASSERT_TRUE(outcome && outcome->ok());
        const QList<QJsonObject> set = own.received("session/set_model");
        if (c.set) {
            ASSERT_EQ(set.size(), 1);
            EXPECT_EQ(set[0].value("params").toObject().value("modelId").toString(), *c.set);
        } else {
            EXPECT_TRUE(set.isEmpty());
        }
        if (!c.offered) {
            EXPECT_EQ(platform::Defaults::standard().strings("prompter.antigravityModels"), QStringList());
        }
        agent.stop();
    }
}

// The other side of the call steers the prompt, so the agent's own file
// tools must not reach the user's files: it runs with the home folder, the
// runtime folder and /tmp hidden, and its settings are a private copy.
TEST_F(ACPAgent, TheAgentCannotReadTheUsersFiles) {
    const auto writeFile = [](const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    const QString key = QDir::home().filePath(".ssh/id_ed25519");
    const QString settings = QDir::home().filePath(".gemini/settings.json");
    const QString runtime = QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath("tavro-test-secret");
    writeFile(key, "PRIVATE KEY");
    writeFile(settings, "its own settings");
    writeFile(runtime, "runtime secret");
    startReady();
    EXPECT_TRUE(fakes.log().value(0).value("sandboxed").toBool());

    int turn = 0;
    const auto answerTo = [&](const QString& path) {
        ai.send(++turn, "read:" + path, {});
        EXPECT_TRUE(runUntil([&] { return calls.dones.size() == turn; }));
        return calls.dones.value(turn - 1).second;
    };
    EXPECT_EQ(answerTo(key), "unreadable: No such file or directory");
    EXPECT_EQ(answerTo(runtime), "unreadable: No such file or directory");
    EXPECT_EQ(answerTo(QStringLiteral("/proc/%1/root%2").arg(QCoreApplication::applicationPid()).arg(key)),
              "unreadable: No such file or directory");
    EXPECT_EQ(answerTo(settings), "unreadable: No such file or directory");
    EXPECT_EQ(answerTo("$GEMINI_CLI_HOME/.gemini/settings.json"), "read its own settings");
    QFile::remove(runtime);
}

TEST_F(ACPAgent, FallsBackToTheGeminiToolInItsAgentMode) {
    FakeAgents own;
    QFile::remove(QDir::home().filePath(".local/bin/agy"));
    own.install("acp-agent", "gemini");
    ACPPrompterAI agent;
    const auto outcome = agenttests::finish(agent.start("rules", own.home()));
    ASSERT_TRUE(outcome && outcome->ok());
    EXPECT_EQ(own.arguments(), (QStringList{"--acp", "-m", "flash"}));
}

TEST_F(ACPAgent, FailedStartsSayWhyAndLeaveNoAgentRunning) {
    struct Case {
        QByteArray variable, value;
        QString expected;
    };
    const Case cases[] = {
        {"FAKE_ACP_INIT", "exit:1", "Gemini stopped (1)"},
        {"FAKE_ACP_NEW", "auth", "Gemini needs a one-time sign-in for Helvane."},
        {"FAKE_ACP_NEW", "fail", "No room for a session"},
        {"FAKE_ACP_NEW", "nosession", "Gemini didn't open a session"},
        {"FAKE_ACP_WARMUP", "fail", "Quota exceeded"},
    };
    for (const Case& c : cases) {
        FakeAgents own;
        own.install("acp-agent", "agy");
        own.setEnv(c.variable, c.value);
        ACPPrompterAI agent;
        Calls seen;
        seen.attach(agent);
        const auto outcome = agenttests::finish(agent.start("rules", own.home()));
        ASSERT_TRUE(outcome.has_value());
        EXPECT_EQ(agenttests::failureText(*outcome), c.expected);
        EXPECT_TRUE(agenttests::allAgentsGone(own)) << c.value.toStdString();
        testsupport::drainEvents();
        EXPECT_TRUE(seen.fails.isEmpty()) << c.value.toStdString();
    }
}

TEST_F(ACPAgent, ARequestWithoutAnswerTimesOut) {
    fakes.setEnv("FAKE_ACP_INIT", "silent");
    std::optional<platform::Outcome<AIFailure>> outcome;
    agenttests::finishInto(ai.start("rules", fakes.home()), outcome);
    ASSERT_TRUE(runUntil([&] { return !fakes.received().isEmpty(); }));
    clock.advance(30s);
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(agenttests::failureText(*outcome), "Gemini: initialize timed out");
    EXPECT_TRUE(agenttests::allAgentsGone(fakes));
}

TEST_F(ACPAgent, StreamsTurnsAndReportsTheirEnds) {
    startReady();
    ai.send(4, "say:a|b", {QDir(fakes.home()).filePath("missing.jpg")});
    ASSERT_TRUE(runUntil([&] { return !calls.dones.isEmpty(); }));
    EXPECT_EQ(calls.texts, (QList<std::pair<int, QString>>{{4, "a"}, {4, "ab"}}));
    EXPECT_EQ(calls.dones, (QList<std::pair<int, QString>>{{4, "ab"}}));
    EXPECT_FALSE(ai.busy());
    EXPECT_EQ(fakes.received("session/prompt").last().value("params").toObject().value("prompt").toArray().size(), 1);

    ai.send(5, "fail:Rate limited", {});
    ASSERT_TRUE(runUntil([&] { return calls.fails.size() == 1; }));
    ai.send(6, "failbare", {});
    ASSERT_TRUE(runUntil([&] { return calls.fails.size() == 2; }));
    EXPECT_EQ(calls.fails, (QStringList{"Rate limited", "Gemini error"}));
}

// The agent's updates name no prompt: a new turn cancels the running one,
// and its prompt goes only once the agent answered the cancelled prompt,
// after the last words of it, which never reach the new turn.
TEST_F(ACPAgent, ANewTurnGoesOnceTheCancelledPromptEndedAndGetsNoneOfItsWords) {
    startReady();
    ai.send(4, "hold", {});
    ASSERT_TRUE(runUntil([&] { return !calls.texts.isEmpty(); }));
    ai.send(5, "say:five", {});
    EXPECT_TRUE(ai.busy());
    // No time passes on the clock: the prompt follows the agent's answer at once.
    ASSERT_TRUE(runUntil([&] { return !calls.dones.isEmpty(); }));
    EXPECT_EQ(fakes.received("session/cancel").value(0).value("params"), QJsonObject({{"sessionId", "sess-1"}}));
    EXPECT_EQ(calls.texts, (QList<std::pair<int, QString>>{{4, "partial"}, {5, "five"}}));
    EXPECT_EQ(calls.dones, (QList<std::pair<int, QString>>{{5, "five"}}));
    EXPECT_TRUE(calls.fails.isEmpty());
    EXPECT_FALSE(ai.busy());

    // Two turns in a row while one runs: the newest question goes, once.
    ai.send(6, "hold", {});
    ASSERT_TRUE(runUntil([&] { return calls.texts.last().first == 6; }));
    ai.send(7, "say:seven", {});
    ai.send(8, "say:eight", {});
    ASSERT_TRUE(runUntil([&] { return calls.dones.size() == 2; }));
    EXPECT_EQ(calls.dones.last(), std::pair(8, QString("eight")));
    EXPECT_EQ(prompts(), 5);
    EXPECT_EQ(fakes.received("session/cancel").size(), 2);
    EXPECT_FALSE(std::any_of(calls.texts.begin(), calls.texts.end(),
                             [](const auto& text) { return text.first == 7 || text.second.contains("last word"); }));
}

// An agent that goes on with the cancelled prompt and ends it late, long
// after the second the next turn used to wait: the next prompt still waits
// for that end, and the late words are not shown for either turn.
TEST_F(ACPAgent, ACancelledPromptThatEndsLateKeepsItsWordsToItself) {
    const QByteArray pipe = "late-answer";
    ASSERT_EQ(::mkfifo(QFile::encodeName(QDir(fakes.home()).filePath(pipe)).constData(), 0600), 0);
    fakes.setEnv("FAKE_ACP_LATE", pipe);
    ASSERT_NO_FATAL_FAILURE(replaceARunningTurn("holdlate"));
    clock.advance(ACPPrompterAI::cancelLimit - 1s);
    testsupport::drainEvents();
    EXPECT_EQ(prompts(), 2);
    EXPECT_TRUE(ai.busy());

    // The agent's answer to the cancelled prompt comes now.
    int writer = -1;
    ASSERT_TRUE(runUntil([&] {
        writer = ::open(QFile::encodeName(QDir(fakes.home()).filePath(pipe)).constData(), O_WRONLY | O_NONBLOCK);
        return writer >= 0;
    }));
    ::close(writer);
    ASSERT_TRUE(runUntil([&] { return !calls.dones.isEmpty(); }));
    EXPECT_EQ(calls.dones, (QList<std::pair<int, QString>>{{5, "five"}}));
    EXPECT_EQ(calls.texts, (QList<std::pair<int, QString>>{{4, "partial"}, {5, "five"}}));
    EXPECT_TRUE(calls.fails.isEmpty());
    EXPECT_FALSE(ai.busy());
    clock.advance(1s);
    testsupport::drainEvents();
    EXPECT_TRUE(calls.fails.isEmpty()) << "the limit of an ended prompt is off";
}

// An agent that never ends the cancelled prompt is ended at the limit and
// says why; the waiting turn is not sent into a session whose words could
// be either prompt's, and whoever asked hears of it at once.
TEST_F(ACPAgent, AnAgentThatNeverEndsTheCancelledPromptIsEndedAtTheLimit) {
    ASSERT_NO_FATAL_FAILURE(replaceARunningTurn("holdquiet"));
    clock.advance(ACPPrompterAI::cancelLimit - 50ms);
    testsupport::drainEvents();
    EXPECT_TRUE(calls.fails.isEmpty());
    EXPECT_TRUE(ai.busy());
    clock.advance(50ms);
    EXPECT_EQ(calls.fails, QStringList{ACPPrompterAI::cancelIgnoredText()});
    EXPECT_EQ(ACPPrompterAI::cancelIgnoredText(),
              "Gemini went on with an answer it was asked to stop, so Tavro ended it to keep that answer's words out "
              "of the next one. Try again to start it anew.");
    EXPECT_FALSE(ai.busy());
    EXPECT_TRUE(agenttests::allAgentsGone(fakes));
    EXPECT_EQ(prompts(), 2);
    EXPECT_TRUE(calls.dones.isEmpty());
    testsupport::drainEvents();
    EXPECT_EQ(calls.fails.size(), 1);
}

TEST_F(ACPAgent, RefusesEveryRequestOfTheAgent) {
    startReady();
    ai.send(1, "ask", {});
    ASSERT_TRUE(runUntil([&] { return !calls.dones.isEmpty(); }));
    QList<QJsonObject> answers;
    for (const QJsonObject& line : fakes.received()) {
        if (!line.contains("method")) {
            answers.append(line);
        }
    }
    ASSERT_EQ(answers.size(), 2);
    EXPECT_EQ(answers[0], (QJsonObject{{"jsonrpc", "2.0"},
                                       {"id", "perm-1"},
                                       {"result", QJsonObject{{"outcome", QJsonObject{{"outcome", "cancelled"}}}}}}));
    EXPECT_EQ(answers[1],
              (QJsonObject{{"jsonrpc", "2.0"},
                           {"id", 77},
                           {"error", QJsonObject{{"code", -32601}, {"message", "not available in the prompter"}}}}));
}

TEST_F(ACPAgent, AnAgentThatEndsIsReportedOnceAndStopIsSilent) {
    startReady();
    ai.send(1, "exit:0", {});
    ASSERT_TRUE(runUntil([&] { return !calls.fails.isEmpty(); }));
    testsupport::drainEvents();
    EXPECT_EQ(calls.fails, QStringList{"Gemini stopped unexpectedly (exit status 0). Try again to start it anew."});
    EXPECT_FALSE(ai.busy());

    FakeAgents own;
    own.install("acp-agent", "agy");
    ACPPrompterAI other;
    Calls seen;
    seen.attach(other);
    ASSERT_TRUE(agenttests::finish(other.start("rules", own.home()))->ok());
    other.send(1, "hold", {});
    other.send(2, "say:never", {});  // waits for turn 1 to end
    other.stop();
    clock.advance(1s);
    EXPECT_FALSE(other.busy());
    for (const QJsonObject& prompt : own.received("session/prompt")) {
        EXPECT_NE(prompt.value("params").toObject().value("prompt").toArray().at(0).toObject().value("text"),
                  "say:never");
    }
    EXPECT_TRUE(agenttests::allAgentsGone(own));
    testsupport::drainEvents();
    EXPECT_TRUE(seen.fails.isEmpty());
}

// The agent killed or ending while it answers, also while a newer question
// waits for the cancelled prompt to end: every turn it owed ends, the user
// reads the loss once, and a question sent later ends with the same words
// once its send has returned.
TEST_F(ACPAgent, AnAgentGoneMidTurnEndsEveryTurnItOwed) {
    const agenttests::MidTurnLoss cases[] = {
        {"hold", false, 137},
        {"holdquiet", true, 137},
        {"chunk:partial;exit:0", false, 0},
    };
    const agenttests::LostAgent lost{
        .name = "Gemini",
        .process = "acp-agent",
        .newer = "say:never",
        .waitedOn = "session/cancel",
        .prompted = "session/prompt",
        .quiet = ACPPrompterAI::cancelLimit,
    };
    for (const agenttests::MidTurnLoss& c : cases) {
        SCOPED_TRACE(c.turn);
        FakeAgents own;
        own.install("acp-agent", "agy");
        ACPPrompterAI agent;
        Calls seen;
        agenttests::startReady(agent, seen, own);
        agenttests::expectMidTurnLossEnds(agent, seen, own, c, lost, clock);
    }
}

TEST(ACPAgentAlone, SendBeforeASessionDoesNothingAndModelsArePreferredByRule) {
    ACPPrompterAI ai;
    Calls calls;
    calls.attach(ai);
    ai.send(1, "hello", {});
    EXPECT_FALSE(ai.busy());

    EXPECT_EQ(ACPPrompterAI::preferredModel({"gemini-4-neon-low", "gemini-4-hydrogen-low"}), "gemini-4-hydrogen-low");
    EXPECT_EQ(ACPPrompterAI::preferredModel({"x-low", "gemini-2-low"}), "gemini-2-low");
    EXPECT_EQ(ACPPrompterAI::preferredModel({"gemini-2-pro"}), std::nullopt);

    QTemporaryDir home;
    const auto outcome = agenttests::finish(ai.start("rules", home.path()));
    EXPECT_EQ(agenttests::failureText(*outcome), "Antigravity (or Gemini CLI) isn't installed on this computer.");
}

// The agent reports each tool as it starts it: a turn that reaches for
// files, a shell or the web is cancelled and not shown; thinking is fine.
// The agent goes on saying what its tool found until the cancel reaches
// it, which is after the next turn was already sent: none of that text
// reaches the next turn.
TEST_F(ACPAgent, ATurnThatStartsAToolIsCancelledAndNotShown) {
    EXPECT_EQ(ACPPrompterAI::toolRefusedText("read"),
              "Gemini tried to read files, which it isn't allowed, so Tavro stopped that answer.");
    startReady();
    for (const QString kind : {"read", "execute", "fetch", "search", "edit"}) {
        SCOPED_TRACE(kind.toStdString());
        calls = {};
        calls.attach(ai);
        const int cancels = fakes.received("session/cancel").size();
        ai.send(1, "tool:" + kind, {});
        ASSERT_TRUE(runUntil([&] { return !calls.fails.isEmpty(); }));
        EXPECT_EQ(calls.fails, QStringList{ACPPrompterAI::toolRefusedText(kind)});
        ai.send(2, "say:fine", {});
        ASSERT_TRUE(runUntil([&] { return !calls.dones.isEmpty(); }));
        EXPECT_EQ(calls.dones, (QList<std::pair<int, QString>>{{2, "fine"}}));
        EXPECT_FALSE(std::any_of(calls.texts.begin(), calls.texts.end(),
                                 [](const auto& text) { return text.second.contains("found"); }));
        EXPECT_EQ(fakes.received("session/cancel").size(), cancels + 1);
    }
}
