#include "Cuewell/ai/ClaudePrompterAI.h"
#include "Cuewell/ai/AgentLoss.h"
#include "FakeAgents.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"
#include "support/ProcessInfo.h"

#include <QDir>
#include <QFile>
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

QJsonArray contentOf(const QJsonObject& turn) {
    return turn.value("message").toObject().value("content").toArray();
}
QString textOf(const QJsonObject& turn) {
    return contentOf(turn).at(0).toObject().value("text").toString();
}
// What the user reads once Claude Code ended with that status.
QString stopped(int status) {
    return AgentLoss::stoppedText("Claude Code", status);
}

class ClaudeAgent : public testing::Test {
protected:
    void SetUp() override { fakes.install("claude"); }

    // Starts a back-end whose warm-up is answered.
    void startReady() { agenttests::startReady(ai, calls, fakes); }

    QList<QJsonObject> userTurns() const {
        QList<QJsonObject> turns;
        for (const QJsonObject& line : fakes.received()) {
            if (line["type"] == "user") {
                turns.append(line);
            }
        }
        return turns;
    }

    testsupport::FakeClock clock;
    FakeAgents fakes;
    ClaudePrompterAI ai{"sonnet", QStringLiteral("low")};
    Calls calls;
};

// The stream-json documentation begins the conversation with one
// system/init line and ends every turn with its result; the Claude Code of
// the day writes a system/init line at the start of every turn as well.
// The turns are told apart the same way with either.
class ClaudeTurns : public ClaudeAgent, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        ClaudeAgent::SetUp();
        fakes.setEnv("FAKE_CLAUDE_INIT", GetParam());
    }
};

INSTANTIATE_TEST_SUITE_P(InitLines, ClaudeTurns, testing::Values("each", "once"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == "once" ? "OneInitForTheConversation"
                                                                      : "AnInitForEveryTurn";
                         });

}  // namespace

// The real child sees none of the program's secrets: no session bus, SSH
// agent, cloud credentials or API key (which would bill the API, not the
// user's plan).
TEST_F(ClaudeAgent, TheChildGetsOnlyTheAllowedEnvironment) {
    for (const char* name :
         {"DBUS_SESSION_BUS_ADDRESS", "SSH_AUTH_SOCK", "AWS_SECRET_ACCESS_KEY", "ANTHROPIC_API_KEY"}) {
        fakes.setEnv(name, "secret");
    }
    startReady();
    QStringList names;
    for (const QJsonObject& entry : fakes.log()) {
        if (entry.contains("env")) {
            for (const QJsonValue& name : entry["env"].toArray()) {
                names.append(name.toString());
            }
        }
    }
    ASSERT_TRUE(names.contains("HOME"));
    ASSERT_TRUE(names.contains("PATH"));
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "SSH_AUTH_SOCK", "AWS_SECRET_ACCESS_KEY", "ANTHROPIC_API_KEY",
                             "FAKE_AGENT_LOG", "XDG_RUNTIME_DIR"}) {
        EXPECT_FALSE(names.contains(name)) << name;
    }
}

TEST_F(ClaudeAgent, PassesTheRulesThroughAPrivateFileAndRemovesItAtStop) {
    const QString rules = QString("Rules with the user's files. ").repeated(8000);  // beyond one argument's limit
    calls.attach(ai);
    const auto outcome = agenttests::finish(ai.start(rules, fakes.home()));
    ASSERT_TRUE(outcome && outcome->ok()) << agenttests::failureText(*outcome).toStdString();

    const QStringList arguments = fakes.arguments();
    ASSERT_GE(arguments.size(), 4);
    EXPECT_EQ(arguments.mid(0, 9), (QStringList{"-p", "--input-format", "stream-json", "--output-format", "stream-json",
                                                "--verbose", "--include-partial-messages", "--model", "sonnet"}));
    EXPECT_EQ(arguments.mid(9, 2), (QStringList{"--tools", ""}));
    EXPECT_EQ(arguments[arguments.size() - 4], "--system-prompt-file");
    EXPECT_EQ(arguments.mid(arguments.size() - 2), (QStringList{"--effort", "low"}));
    EXPECT_FALSE(arguments.join(' ').contains("Rules with"));

    const QString rulesFile = arguments[arguments.size() - 3];
    EXPECT_TRUE(rulesFile.startsWith(fakes.home() + '/'));
    QFile file(rulesFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), rules);
    EXPECT_EQ(file.permissions(),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);

    // The warm-up never reaches the callbacks.
    EXPECT_TRUE(calls.texts.isEmpty());
    EXPECT_TRUE(calls.dones.isEmpty());
    EXPECT_EQ(textOf(userTurns().value(0)), "The call is starting. Reply only: ready");

    ai.stop();
    ai.stop();
    EXPECT_FALSE(QFile::exists(rulesFile));
    EXPECT_TRUE(agenttests::allAgentsGone(fakes));
    testsupport::drainEvents();
    EXPECT_TRUE(calls.fails.isEmpty());
}

TEST_P(ClaudeTurns, StreamsTurnsAndEndsThem) {
    startReady();
    ai.send(1, "say:Hel|lo", {});
    EXPECT_TRUE(ai.busy());
    ASSERT_TRUE(runUntil([&] { return !calls.dones.isEmpty(); }));
    EXPECT_EQ(calls.texts, (QList<std::pair<int, QString>>{{1, "Hel"}, {1, "Hello"}}));
    EXPECT_EQ(calls.dones.value(0), std::pair(1, QString("Hello")));
    EXPECT_FALSE(ai.busy());

    ai.send(2, "noresult:gathered", {});
    ASSERT_TRUE(runUntil([&] { return calls.dones.size() == 2; }));
    EXPECT_EQ(calls.dones.value(1), std::pair(2, QString("gathered")));
    ai.send(3, "fail:", {});
    ASSERT_TRUE(runUntil([&] { return calls.fails.size() == 1; }));
    ai.send(4, "fail:Overloaded", {});
    ASSERT_TRUE(runUntil([&] { return calls.fails.size() == 2; }));
    EXPECT_EQ(calls.fails, (QStringList{"Claude couldn't answer", "Overloaded"}));

    // Two turns sent before the agent begins the next answer: the agent
    // answers them one after the other, each answer under its own turn.
    ai.send(5, "say:five", {});
    ai.send(6, "say:six", {});
    ASSERT_TRUE(runUntil([&] { return calls.dones.size() == 4; }));
    EXPECT_EQ(calls.dones.mid(2), (QList<std::pair<int, QString>>{{5, "five"}, {6, "six"}}));
    testsupport::drainEvents();
    EXPECT_EQ(calls.dones.size(), 4);
    EXPECT_FALSE(ai.busy());
}

// The check before the call is still waiting for the agent when the first
// question goes out: the agent answers the check first, and that answer
// stays the check's; the question's cue is the question's own answer.
TEST_P(ClaudeTurns, AnAnswerBegunAfterANewerTurnWasSentStaysWithItsOwnTurn) {
    startReady();
    ai.send(-1, "later;say:rea|dy", {});
    ai.send(1, "say:Our|pricing", {});
    ASSERT_TRUE(runUntil([&] { return calls.dones.size() == 2; }));
    EXPECT_EQ(calls.texts, (QList<std::pair<int, QString>>{{-1, "rea"}, {-1, "ready"}, {1, "Our"}, {1, "Ourpricing"}}));
    EXPECT_EQ(calls.dones, (QList<std::pair<int, QString>>{{-1, "ready"}, {1, "Ourpricing"}}));
    EXPECT_FALSE(ai.busy());
    EXPECT_TRUE(calls.fails.isEmpty());
}

TEST_P(ClaudeTurns, DropsWhatComesOutsideATurnAndReadsResultsLeniently) {
    startReady();
    // A line that is no JSON object is ignored; an "is_error" that is no
    // Boolean is no error; a delta after the turn's result, with no other
    // turn waiting, belongs to no turn and is dropped.
    ai.send(
        1,
        R"(raw:not json;raw:[1];init;stray:kept;raw:{"type":"result","subtype":"success","is_error":"yes"};stray:late)",
        {});
    ASSERT_TRUE(runUntil([&] { return !calls.dones.isEmpty(); }));
    // A result of another kind ends the turn as a failure, whatever it
    // streamed before.
    ai.send(2, R"(init;stray:x;raw:{"type":"result","subtype":"error_max_turns","is_error":true})", {});
    ASSERT_TRUE(runUntil([&] { return calls.fails.size() == 1; }));
    ai.send(3, "say:next", {});
    ASSERT_TRUE(runUntil([&] { return calls.dones.size() == 2; }));
    EXPECT_EQ(calls.texts, (QList<std::pair<int, QString>>{{1, "kept"}, {2, "x"}, {3, "next"}}));
    EXPECT_EQ(calls.dones, (QList<std::pair<int, QString>>{{1, "kept"}, {3, "next"}}));
    EXPECT_EQ(calls.fails, QStringList{"Claude couldn't answer"});
    EXPECT_FALSE(ai.busy());
}

TEST_P(ClaudeTurns, ANewTurnInterruptsTheRunningOne) {
    startReady();
    ai.send(1, "hold", {});
    ASSERT_TRUE(runUntil([&] { return !calls.texts.isEmpty(); }));
    ai.send(2, "say:second", {});
    ASSERT_TRUE(runUntil([&] { return !calls.dones.isEmpty(); }));
    EXPECT_EQ(calls.dones, (QList<std::pair<int, QString>>{{2, "second"}}));
    EXPECT_TRUE(calls.fails.isEmpty());

    const QList<QJsonObject> lines = fakes.received();
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[2], (QJsonObject{{"type", "control_request"},
                                     {"request_id", "prompter-1"},
                                     {"request", QJsonObject{{"subtype", "interrupt"}}}}));
    EXPECT_EQ(textOf(lines[3]), "say:second");
}

// The running turn ends on its own just as a newer one is sent, so the
// interrupt meant for it reaches Claude Code when it runs nothing. The newer
// turn goes out only once Claude Code has confirmed the interrupt: had both
// come together, the interrupt would have ended the newer turn instead.
TEST_P(ClaudeTurns, AnInterruptThatCrossesTheTurnsEndLeavesTheNextTurnAlone) {
    startReady();
    const QByteArray gate = QDir(fakes.home()).filePath("gate").toLocal8Bit();
    ASSERT_EQ(mkfifo(gate.constData(), 0600), 0);
    fakes.setEnv("FAKE_CLAUDE_GATE", "gate");
    ai.send(1, "gate;say:first", {});
    ASSERT_TRUE(runUntil([&] { return userTurns().size() == 2; }));

    // Turn 1 still runs as far as the back-end knows; the agent waits at the
    // gate, reading nothing, until what the back-end writes now has gone out.
    ai.send(2, "say:second", {});
    EXPECT_TRUE(ai.busy());
    testsupport::drainEvents();
    const int opened = open(gate.constData(), O_WRONLY);
    ASSERT_GE(opened, 0);
    ASSERT_EQ(::write(opened, "x", 1), 1);
    close(opened);

    ASSERT_TRUE(runUntil([&] { return calls.dones.size() == 2 || !calls.fails.isEmpty(); }));
    EXPECT_EQ(calls.dones, (QList<std::pair<int, QString>>{{1, "first"}, {2, "second"}}));
    EXPECT_TRUE(calls.fails.isEmpty());
    EXPECT_FALSE(ai.busy());
    QStringList order;
    for (const QJsonObject& line : fakes.received()) {
        order.append(line["type"] == "user" ? textOf(line) : line["type"].toString());
    }
    EXPECT_EQ(order.mid(1), (QStringList{"gate;say:first", "control_request", "say:second"}));
}

// A turn that ends with an error result, other than one a newer turn
// interrupted, is the user's to read, also while a newer turn waits.
TEST_P(ClaudeTurns, ATurnEndedByAnErrorResultIsReported) {
    struct Case {
        const char* script;
        QString expected;
    };
    const Case cases[] = {
        {"fail:Overloaded", "Overloaded"},
        {"fail:", "Claude couldn't answer"},
        {R"(init;stray:half;raw:{"type":"result","subtype":"error_during_execution","is_error":true})",
         "Claude couldn't answer"},
        {R"(init;raw:{"type":"result","subtype":"error_during_execution","is_error":false,"errors":["Prompt is too long"]})",
         "Prompt is too long"},
    };
    startReady();
    int turn = 0;
    for (const Case& c : cases) {
        calls.fails.clear();
        ai.send(++turn, c.script, {});
        ASSERT_TRUE(runUntil([&] { return !calls.fails.isEmpty(); })) << c.script;
        EXPECT_EQ(calls.fails, QStringList{c.expected}) << c.script;
        EXPECT_FALSE(ai.busy()) << c.script;
    }

    // The interrupted turn ends in silence; the error of the one after it
    // is heard.
    calls.fails.clear();
    ai.send(++turn, "hold", {});
    ASSERT_TRUE(runUntil([&] { return calls.texts.size() > 0 && calls.texts.last().first == turn; }));
    ai.send(++turn, "fail:Overloaded", {});
    ASSERT_TRUE(runUntil([&] { return !calls.fails.isEmpty(); }));
    testsupport::drainEvents();
    EXPECT_EQ(calls.fails, QStringList{"Overloaded"});
    EXPECT_TRUE(calls.dones.isEmpty());
    EXPECT_FALSE(ai.busy());
}

TEST_F(ClaudeAgent, SendsReadableImagesAsJpegAndSkipsTheRest) {
    startReady();
    const QString image = QDir(fakes.home()).filePath("shot.png");
    QFile file(image);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\x89PNG-bytes");
    file.close();
    ai.send(1, "say:ok", {QDir(fakes.home()).filePath("missing.jpg"), image});
    ASSERT_TRUE(runUntil([&] { return !calls.dones.isEmpty(); }));
    const QJsonArray content = contentOf(userTurns().value(1));
    ASSERT_EQ(content.size(), 2);
    EXPECT_EQ(content[1],
              (QJsonObject{{"type", "image"},
                           {"source", QJsonObject{{"type", "base64"},
                                                  {"media_type", "image/jpeg"},
                                                  {"data", QString(QByteArray("\x89PNG-bytes").toBase64())}}}}));
}

TEST_F(ClaudeAgent, AnAgentThatEndsAfterStartIsReported) {
    startReady();
    ai.send(1, "exit:1", {});
    ASSERT_TRUE(runUntil([&] { return !calls.fails.isEmpty(); }));
    EXPECT_EQ(calls.fails, QStringList{stopped(1)});
    EXPECT_FALSE(ai.busy());
    ai.send(2, "say:nobody hears", {});  // nothing to write to: ends with the loss
    testsupport::drainEvents();
    EXPECT_TRUE(calls.dones.isEmpty());
    EXPECT_EQ(calls.fails, (QStringList{stopped(1), stopped(1)}));
}

// Claude Code killed while it streams an answer: the turn ends with the
// loss, once, and nothing is left waiting on the back-end.
TEST_F(ClaudeAgent, AnAgentKilledMidTurnEndsTheTurn) {
    startReady();
    ai.send(1, "hold", {});
    ASSERT_TRUE(runUntil([&] { return !calls.texts.isEmpty(); }));
    ASSERT_TRUE(agenttests::killAgent(fakes, "claude"));

    ASSERT_TRUE(runUntil([&] { return !calls.fails.isEmpty(); }));
    testsupport::drainEvents();
    // The sandbox reports a child ended by a signal as 128 and its number.
    EXPECT_EQ(calls.fails,
              QStringList{"Claude Code stopped unexpectedly (exit status 137). Try again to start it anew."});
    EXPECT_EQ(calls.texts, (QList<std::pair<int, QString>>{{1, "partial"}}));
    EXPECT_TRUE(calls.dones.isEmpty());
    EXPECT_FALSE(ai.busy());
    EXPECT_TRUE(agenttests::allAgentsGone(fakes));
}

// The running turn is interrupted for newer ones, and Claude Code is gone
// before it confirmed the interrupt: the turns that waited for the
// confirmation end with the loss, which the user reads once; the
// interrupted one in silence, as its own result would have.
TEST_F(ClaudeAgent, AnAgentGoneBeforeItConfirmedAnInterruptEndsTheWaitingTurns) {
    struct Case {
        const char* turn;
        bool killed;
        QString expected;
    };
    const Case cases[] = {
        {"gate;hold", true, stopped(137)},
        {"gate;exit:4", false, stopped(4)},
    };
    for (const Case& c : cases) {
        FakeAgents own;
        own.install("claude");
        const QByteArray gate = QDir(own.home()).filePath("gate").toLocal8Bit();
        ASSERT_EQ(mkfifo(gate.constData(), 0600), 0);
        own.setEnv("FAKE_CLAUDE_GATE", "gate");
        ClaudePrompterAI claude("sonnet");
        Calls seen;
        agenttests::startReady(claude, seen, own);
        claude.send(1, c.turn, {});
        ASSERT_TRUE(runUntil([&] { return own.received().size() == 2; })) << c.turn;

        // The agent waits at the gate and reads neither the interrupt nor
        // the turns behind it.
        claude.send(2, "say:second", {});
        claude.send(3, "say:third", {});
        testsupport::drainEvents();
        EXPECT_TRUE(claude.busy()) << c.turn;
        if (c.killed) {
            ASSERT_TRUE(agenttests::killAgent(own, "claude")) << c.turn;
        } else {
            const int opened = open(gate.constData(), O_WRONLY);
            ASSERT_GE(opened, 0) << c.turn;
            ASSERT_EQ(::write(opened, "x", 1), 1) << c.turn;
            close(opened);
        }

        ASSERT_TRUE(runUntil([&] { return !seen.fails.isEmpty(); })) << c.turn;
        testsupport::drainEvents();
        EXPECT_EQ(seen.fails, QStringList{c.expected}) << c.turn;
        EXPECT_TRUE(seen.dones.isEmpty()) << c.turn;
        EXPECT_FALSE(claude.busy()) << c.turn;
        EXPECT_EQ(own.received().size(), 2) << c.turn;
        EXPECT_TRUE(agenttests::allAgentsGone(own)) << c.turn;
    }
}

// Claude Code still runs and reads the interrupt but never confirms it: the
// question behind it waits interruptLimit at most, then the agent is ended
// and the user reads why once; the next question finds nothing waiting.
TEST_F(ClaudeAgent, AnInterruptNeverConfirmedEndsTheAgentAtTheLimit) {
    fakes.setEnv("FAKE_CLAUDE_CONTROL", "ignore");
    startReady();
    ai.send(1, "hold", {});
    ASSERT_TRUE(runUntil([&] { return !calls.texts.isEmpty(); }));
    ai.send(2, "say:second", {});
    ai.send(3, "say:third", {});
    ASSERT_TRUE(runUntil([&] { return fakes.received().size() == 3; }));
    EXPECT_EQ(fakes.received().last().value("type"), "control_request");

    clock.advance(ClaudePrompterAI::interruptLimit - 50ms);
    testsupport::drainEvents();
    EXPECT_TRUE(calls.fails.isEmpty());
    EXPECT_TRUE(ai.busy());
    clock.advance(50ms);
    EXPECT_EQ(ClaudePrompterAI::interruptUnconfirmedText(),
              "Claude Code didn't respond when asked to stop the answer before, so Tavro ended it. Try again to start "
              "it anew.");
    agenttests::expectLostOnce(ai, calls, fakes, ClaudePrompterAI::interruptUnconfirmedText());
    EXPECT_EQ(fakes.received().size(), 3);  // the questions behind the interrupt never went out
    agenttests::expectEndedByTheLoss(ai, calls, ClaudePrompterAI::interruptUnconfirmedText(), clock,
                                     ClaudePrompterAI::interruptLimit);
}

// Claude Code exits between two turns: the session hears it once, and
// every turn sent later ends with the same words after its send has
// returned, until a callback stops the back-end.
TEST_F(ClaudeAgent, TurnsSentAfterTheAgentExitedEndWithItsLoss) {
    startReady();
    ai.send(1, "say:one;exit:5", {});
    ASSERT_TRUE(runUntil([&] { return !calls.fails.isEmpty(); }));
    EXPECT_EQ(calls.dones, (QList<std::pair<int, QString>>{{1, "one"}}));
    EXPECT_EQ(calls.fails, QStringList{stopped(5)});
    EXPECT_FALSE(ai.busy());

    ai.send(2, "say:two", {});
    EXPECT_TRUE(ai.busy());
    EXPECT_EQ(calls.fails.size(), 1);
    ASSERT_TRUE(runUntil([&] { return !ai.busy(); }));
    EXPECT_EQ(calls.fails, (QStringList{stopped(5), stopped(5)}));

    // The first of two later turns stops the back-end: the second is not
    // told.
    ai.onFail = [&](const QString& message) {
        calls.fails.append(message);
        ai.stop();
    };
    ai.send(3, "say:three", {});
    ai.send(4, "say:four", {});
    testsupport::drainEvents();
    EXPECT_EQ(calls.fails.size(), 3);
    EXPECT_FALSE(ai.busy());
    ai.send(5, "say:five", {});
    testsupport::drainEvents();
    EXPECT_EQ(calls.fails.size(), 3);
    EXPECT_FALSE(ai.busy());
    EXPECT_EQ(calls.dones.size(), 1);
}

TEST_F(ClaudeAgent, FailedStartsSayWhyAndLeaveNoAgentRunning) {
    struct Case {
        const char* warmUp;
        QString expected;
    };
    const Case cases[] = {
        {"error", "Invalid API key · Please run /login"},
        {"exit:3", "Claude stopped (3). Is Claude Code signed in?"},
    };
    for (const Case& c : cases) {
        FakeAgents own;
        own.install("claude");
        own.setEnv("FAKE_CLAUDE_WARMUP", c.warmUp);
        ClaudePrompterAI claude("haiku");
        const auto outcome = agenttests::finish(claude.start("rules", own.home()));
        ASSERT_TRUE(outcome.has_value());
        EXPECT_EQ(agenttests::failureText(*outcome), c.expected);
        EXPECT_TRUE(agenttests::allAgentsGone(own)) << c.warmUp;
        EXPECT_EQ(QDir(own.home()).entryList({".prompter-rules-*"}, QDir::Files | QDir::Hidden), QStringList());
    }
}

TEST_F(ClaudeAgent, AWarmUpWithoutAnswerFailsAfter25Seconds) {
    fakes.setEnv("FAKE_CLAUDE_WARMUP", "silent");
    std::optional<platform::Outcome<AIFailure>> outcome;
    agenttests::finishInto(ai.start("rules", fakes.home()), outcome);
    ASSERT_TRUE(runUntil([&] { return !fakes.received().isEmpty(); }));
    clock.advance(24s);
    testsupport::drainEvents();
    EXPECT_FALSE(outcome.has_value());
    clock.advance(1s);
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(agenttests::failureText(*outcome), "Claude didn't answer in 25 s");
    EXPECT_TRUE(agenttests::allAgentsGone(fakes));
}

TEST_F(ClaudeAgent, StoppingWhileStartingCancelsTheStart) {
    fakes.setEnv("FAKE_CLAUDE_WARMUP", "silent");
    auto task = ai.start("rules", fakes.home());
    ASSERT_TRUE(runUntil([&] { return !fakes.received().isEmpty(); }));
    ai.stop();
    const auto outcome = agenttests::finish(std::move(task));
    ASSERT_TRUE(outcome.has_value());
    ASSERT_FALSE(outcome->ok());
    EXPECT_TRUE(std::holds_alternative<Cancelled>(outcome->error()));
    EXPECT_TRUE(agenttests::allAgentsGone(fakes));
}

TEST(ClaudeAgentMissing, StartSaysClaudeCodeIsNotInstalled) {
    ClaudePrompterAI ai("opus");
    QTemporaryDir home;
    const auto outcome = agenttests::finish(ai.start("rules", home.path()));
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(agenttests::failureText(*outcome), "Claude Code isn't installed on this computer.");
}

// Started with no tools, Claude Code reports its tools at start: one that
// offers any that reach files, a shell or the web is stopped before it
// answers anything.
TEST_F(ClaudeAgent, AStartThatOffersToolsIsRefused) {
    fakes.setEnv("FAKE_CLAUDE_TOOLS", "Bash,Read,TodoWrite,mcp__files__read");
    calls.attach(ai);
    const auto outcome = agenttests::finish(ai.start(QStringLiteral("Be brief."), fakes.home()));
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(agenttests::failureText(*outcome),
              "Claude Code offered tools it was started without (Bash, Read, mcp__files__read), so Tavro stopped it "
              "before it could answer.");
    EXPECT_TRUE(agenttests::allAgentsGone(fakes));

    EXPECT_EQ(ClaudePrompterAI::refusedTools(QJsonArray{"TodoWrite", "ExitPlanMode"}), QStringList());
    EXPECT_EQ(ClaudePrompterAI::refusedTools(QJsonArray{QJsonObject{{"name", "WebFetch"}}}), QStringList{"WebFetch"});
}
