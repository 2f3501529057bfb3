/*
 * Drives CodexPrompterAI through whole conversations with a fake codex agent and checks both the
 * messages the agent receives and what the caller is told. The text of a sent turn is the fake's
 * script: steps parted by semicolons, such as "delta:two;done". Calls gathers texts, dones and
 * fails, while a failed start is reported through the outcome of start. Time limits run on the
 * fake clock and messages travel through the event loop, so a test has to move both along. The
 * warm-up is itself a turn, so the first turn a test sends is the second turn/start the agent
 * sees.
 */
#include "Cuewell/ai/CodexPrompterAI.h"
#include "Cuewell/ai/AgentLoss.h"
#include "FakeAgents.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QDir>
#include <QJsonArray>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using agenttests::Calls;
using agenttests::FakeAgents;
using testsupport::runUntil;

namespace {

class CodexAgent : public testing::Test {
protected:
    // The agent has to be in place before a test calls start, which is when a missing tool is
    // noticed.
    void SetUp() override { fakes.install("codex"); }

    // Runs a start to its end, moving the fake clock along while it waits
    // for the warm-up; gives the virtual time it took.
    std::chrono::milliseconds
    startWithClock(CodexPrompterAI& codex, std::optional<platform::Outcome<AIFailure>>& outcome, const QString& home) {
        const auto before = clock.uptime();
        agenttests::finishInto(codex.start("Be brief.", home), outcome);
        EXPECT_TRUE(runUntil([&] {
            // Time moves in 100 ms steps and stops once the outcome is there, so the returned
            // duration shows when the start ended to within one step.
            if (!outcome) {
                clock.advance(100ms);
            }
            return outcome.has_value();
        }));
        return std::chrono::duration_cast<std::chrono::milliseconds>(clock.uptime() - before);
    }

    // Attaches the listeners before the start, so a text or failure wrongly reported during the
    // warm-up would show up in the test's own lists.
    void startReady() {
        calls.attach(ai);
        std::optional<platform::Outcome<AIFailure>> outcome;
        startWithClock(ai, outcome, fakes.home());
        ASSERT_TRUE(outcome && outcome->ok()) << (outcome ? agenttests::failureText(*outcome).toStdString() : "");
    }

    // Members are built in this order and destroyed in reverse, so the clock and the fake agent
    // exist before the prompter and outlive it.
    testsupport::FakeClock clock;
    FakeAgents fakes;
    CodexPrompterAI ai{std::nullopt, "medium"};
    Calls calls;
};

}  // namespace

TEST_F(CodexAgent, OpensAReadOnlyThreadAndWarmsItUpQuickly) {
    calls.attach(ai);
    std::optional<platform::Outcome<AIFailure>> outcome;
    // Fifteen seconds is where a slow warm-up is given up, so staying below it shows that the
    // warm-up ended by its answer and not by the limit.
    EXPECT_LT(startWithClock(ai, outcome, fakes.home()), 15s);
    ASSERT_TRUE(outcome && outcome->ok());
    // No tool at all: no shell to read files with, no web, no pictures from
    // the disk, no patches, none of the user's MCP servers.
    EXPECT_EQ(
        fakes.arguments(),
        (QStringList{"app-server", "-c", "check_for_update_on_startup=false", "-c", "features.multi_agent=false", "-c",
                     "features.shell_tool=false", "-c", "features.unified_exec=false", "-c", "web_search=\"disabled\"",
                     "-c", "tools.view_image=false", "-c", "include_apply_patch_tool=false", "-c", "mcp_servers={}"}));
    const QList<QJsonObject> lines = fakes.received();
    // The whole start takes four messages: initialize, initialized, the thread request and the
    // warm-up turn. The second is a notification and carries no id, so no reply is awaited for it.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(
        lines[0],
        (QJsonObject{{"id", 1},
                     {"method", "initialize"},
                     {"params", QJsonObject{{"clientInfo", QJsonObject{{"name", "helvane-prompter"}, {"version", "1"}}},
                                            {"capabilities", QJsonObject{{"experimentalApi", true}}}}}}));
    EXPECT_EQ(lines[1], (QJsonObject{{"method", "initialized"}, {"params", QJsonObject()}}));
    // The comparison is exact, so it also proves that no model is named when the prompter was
    // built with std::nullopt.
    EXPECT_EQ(lines[2].value("params"), QJsonObject({{"ephemeral", true},
                                                     {"cwd", QDir(fakes.home()).absolutePath()},
                                                     {"sandbox", "read-only"},
                                                     {"approvalPolicy", "never"}}));
    // The rules given to start travel inside the warm-up text, followed by a blank line and the
    // request to say ready. The warm-up runs at low effort although this prompter was built with
    // medium, which is kept for the real turns.
    EXPECT_EQ(
        lines[3].value("params"),
        QJsonObject(
            {{"threadId", "thr-1"},
             {"effort", "low"},
             {"input", QJsonArray{QJsonObject{{"type", "text"},
                                              {"text", "Be brief.\n\nThe call is starting. Reply only: ready"}}}}}));
    // The agent's answer to the warm-up must not reach the user as text.
    EXPECT_TRUE(calls.texts.isEmpty());
    EXPECT_FALSE(ai.busy());
}

TEST_F(CodexAgent, AskedModelJoinsTheThreadAndASlowWarmUpEndsAfter15Seconds) {
    fakes.setEnv("FAKE_CODEX_WARMUP", "late");
    CodexPrompterAI codex("gpt-6-sol", "low");
    std::optional<platform::Outcome<AIFailure>> outcome;
    // Started without startWithClock, because this test has to stop the clock just short of the
    // limit.
    agenttests::finishInto(codex.start("rules", fakes.home()), outcome);
    // The fifteen seconds count from the warm-up turn's start reply: once it
    // has come, the warm-up looks again in 0.1 s (the requests' own time
    // limits are 30 s away).
    ASSERT_TRUE(runUntil([&] { return clock.nextDueIn() == CodexPrompterAI::warmUpLookEvery; }));
    // 14.9 s pass without an outcome, and the next 0.1 s makes the full 15 s. Draining the events
    // in between lets an outcome that came too early show itself before the check.
    clock.advance(14900ms);
    testsupport::drainEvents();
    EXPECT_FALSE(outcome.has_value());
    clock.advance(100ms);
    // The warm-up ends on the clock; its outcome reaches the caller through
    // the event loop, with no more time passing.
    ASSERT_TRUE(runUntil([&] { return outcome.has_value(); }));
    EXPECT_TRUE(outcome->ok());
    EXPECT_EQ(fakes.received("thread/start").value(0).value("params").toObject().value("model"), "gpt-6-sol");
}

TEST_F(CodexAgent, TheCompleteMessageReplacesTheStreamedText) {
    startReady();
    // Each reported text is the whole answer so far, so "Hel" and "lo" give "Hel" and then
    // "Hello". The reasoning step and the empty item report nothing, and the complete item then
    // replaces what was streamed.
    ai.send(1, "delta:Hel;delta:lo;reasoning;item:;item:Hello there;done", {});
    ASSERT_TRUE(runUntil([&] { return !calls.dones.isEmpty(); }));
    EXPECT_EQ(calls.texts, (QList<std::pair<int, QString>>{{1, "Hel"}, {1, "Hello"}, {1, "Hello there"}}));
    EXPECT_EQ(calls.dones, (QList<std::pair<int, QString>>{{1, "Hello there"}}));
    EXPECT_FALSE(ai.busy());

    // The picture does not exist on disk, yet the turn goes through: the path is handed to the
    // agent as it stands, as the last input entry.
    ai.send(2, "early:first;done", {"/no/such/shot.jpg"});
    ASSERT_TRUE(runUntil([&] { return calls.dones.size() == 2; }));
    EXPECT_EQ(calls.dones.last(), std::pair(2, QString("first")));
    EXPECT_EQ(fakes.received("turn/start").last().value("params").toObject().value("input").toArray().last(),
              QJsonObject({{"type", "localImage"}, {"path", "/no/such/shot.jpg"}}));
    EXPECT_EQ(fakes.received("turn/start").last().value("params").toObject().value("effort"), "medium");

    ai.send(3, "failed:Usage limit reached", {});
    ASSERT_TRUE(runUntil([&] { return calls.fails.size() == 1; }));
    // A failure without a message of its own gets a fixed sentence, so the user never reads an
    // empty one.
    ai.send(4, "failed:", {});
    ASSERT_TRUE(runUntil([&] { return calls.fails.size() == 2; }));
    EXPECT_EQ(calls.fails, (QStringList{"Usage limit reached", "Codex couldn't answer"}));
}

TEST_F(CodexAgent, ANewTurnInterruptsTheRunningOneWhoseLateNewsIsDropped) {
    startReady();
    ai.send(1, "hold", {});
    // The first turn must have shown text before the second is sent; otherwise there might be no
    // running turn to interrupt.
    ASSERT_TRUE(runUntil([&] { return !calls.texts.isEmpty(); }));
    ai.send(2, "delta:two;done", {});
    ASSERT_TRUE(runUntil([&] { return !calls.dones.isEmpty(); }));
    EXPECT_EQ(calls.dones, (QList<std::pair<int, QString>>{{2, "two"}}));
    EXPECT_EQ(calls.texts, (QList<std::pair<int, QString>>{{1, "partial"}, {2, "two"}}));
    EXPECT_TRUE(calls.fails.isEmpty());
    // The warm-up was the agent's first turn, so the turn sent here with number 1 is turn-2 on the
    // agent's side.
    EXPECT_EQ(fakes.received("turn/interrupt").value(0).value("params"),
              QJsonObject({{"threadId", "thr-1"}, {"turnId", "turn-2"}}));
}

TEST_F(CodexAgent, ATurnThatNeverStartsTimesOut) {
    startReady();
    ai.send(1, "noreply", {});
    // The warm-up and this turn make two. Waiting for the second makes sure the request is out
    // before its 30 s are used up.
    ASSERT_TRUE(runUntil([&] { return fakes.received("turn/start").size() == 2; }));
    EXPECT_TRUE(ai.busy());
    clock.advance(30s);
    // Checked without running the event loop, so the timeout is reported while the clock advances.
    EXPECT_EQ(calls.fails, QStringList{"Codex: turn/start timed out"});
    EXPECT_FALSE(ai.busy());
}

TEST_F(CodexAgent, DeclinesEverythingTheAgentAsksToDo) {
    startReady();
    ai.send(1, "ask;done", {});
    ASSERT_TRUE(runUntil([&] {
        int answers = 0;
        for (const QJsonObject& line : fakes.received()) {
            // Requests and notifications sent to the agent carry a method and replies do not,
            // which is how the answers are told apart in the log.
            answers += line.contains("method") ? 0 : 1;
        }
        return answers == 3;
    }));
    QList<QJsonObject> answers;
    for (const QJsonObject& line : fakes.received()) {
        if (!line.contains("method")) {
            answers.append(line);
        }
    }
    // Each reply repeats the id it answers, be it a number or a string. The first two requests use
    // different words for a refusal, and the third gets the JSON-RPC error for an unknown method.
    EXPECT_EQ(answers[0], (QJsonObject{{"id", 50}, {"result", QJsonObject{{"decision", "decline"}}}}));
    EXPECT_EQ(answers[1], (QJsonObject{{"id", 51}, {"result", QJsonObject{{"decision", "denied"}}}}));
    EXPECT_EQ(answers[2],
              (QJsonObject{{"id", "x"},
                           {"error", QJsonObject{{"code", -32601}, {"message", "not available in the prompter"}}}}));
}

TEST_F(CodexAgent, FailedStartsSayWhyAndLeaveNoAgentRunning) {
    const std::pair<QByteArray, QString> cases[] = {
        {"FAKE_CODEX_INIT=exit:1", "Codex stopped (1)"},
        {"FAKE_CODEX_THREAD=none", "Codex didn't open a thread"},
    };
    for (const auto& [setting, expected] : cases) {
        FakeAgents own;
        own.install("codex");
        // Splits into the variable and its value, such as FAKE_CODEX_INIT and exit:1. A value that
        // itself holds an equals sign would be cut short here.
        const QList<QByteArray> parts = setting.split('=');
        own.setEnv(parts[0], parts[1]);
        CodexPrompterAI codex(std::nullopt, "low");
        Calls seen;
        seen.attach(codex);
        const auto outcome = agenttests::finish(codex.start("rules", own.home()));
        ASSERT_TRUE(outcome.has_value());
        EXPECT_EQ(agenttests::failureText(*outcome), expected);
        EXPECT_TRUE(agenttests::allAgentsGone(own)) << setting.toStdString();
        testsupport::drainEvents();
        // The caller already has the reason from the outcome of start, so it must not arrive a
        // second time as a failed turn.
        EXPECT_TRUE(seen.fails.isEmpty());
    }
}

TEST_F(CodexAgent, AnAgentThatEndsFailsTheConversationAndTheWaitingTurnOnce) {
    startReady();
    ai.send(1, "noreply;exit:1", {});
    ASSERT_TRUE(runUntil([&] { return !calls.fails.isEmpty(); }));
    // Both the unanswered request and the end of the process could report a failure. Draining the
    // events gives a second report time to arrive, so the exact list below proves there is just
    // one.
    testsupport::drainEvents();
    EXPECT_EQ(calls.fails, QStringList{"Codex stopped unexpectedly (exit status 1). Try again to start it anew."});
    EXPECT_FALSE(ai.busy());
}

// Codex killed or ending while it answers, also while a newer question
// waits for the interrupt of the running one: every turn it owed ends, the
// user reads the loss once, and a question sent later ends with the same
// words once its send has returned.
TEST_F(CodexAgent, AnAgentGoneMidTurnEndsEveryTurnItOwed) {
    const agenttests::MidTurnLoss cases[] = {
        {"hold", false, 137},
        {"holdquiet", true, 137},
        {"delta:partial;exit:3", false, 3},
    };
    const agenttests::LostAgent lost{
        .name = "Codex",
        .process = "codex",
        .newer = "delta:never;done",
        .waitedOn = "turn/interrupt",
        .prompted = "turn/start",
        .quiet = CodexPrompterAI::requestLimit,
    };
    for (const agenttests::MidTurnLoss& c : cases) {
        SCOPED_TRACE(c.turn);
        // Each case loses its agent, so each gets a fresh agent, prompter and set of listeners.
        FakeAgents own;
        own.install("codex");
        CodexPrompterAI codex(std::nullopt, "low");
        Calls seen;
        seen.attach(codex);
        std::optional<platform::Outcome<AIFailure>> started;
        startWithClock(codex, started, own.home());
        ASSERT_TRUE(started && started->ok());
        agenttests::expectMidTurnLossEnds(codex, seen, own, c, lost, clock);
    }
}

// Codex lost while the start waits for the warm-up's end: the start fails
// at once, and says why.
TEST_F(CodexAgent, AnAgentLostDuringTheWarmUpFailsTheStart) {
    fakes.setEnv("FAKE_CODEX_WARMUP", "late");
    calls.attach(ai);
    std::optional<platform::Outcome<AIFailure>> outcome;
    agenttests::finishInto(ai.start("rules", fakes.home()), outcome);
    ASSERT_TRUE(runUntil([&] { return clock.nextDueIn() == CodexPrompterAI::warmUpLookEvery; }));
    ASSERT_TRUE(agenttests::killAgent(fakes, "codex"));
    ASSERT_TRUE(agenttests::allAgentsGone(fakes));
    testsupport::drainEvents();
    // Read once the agent is gone and the waiting events are handled, so the time measured covers
    // just the wait for the start to notice.
    const auto lost = clock.uptime();
    ASSERT_TRUE(runUntil([&] {
        if (!outcome) {
            clock.advance(CodexPrompterAI::warmUpLookEvery);
        }
        return outcome.has_value();
    }));
    // The next look ends it, where the whole warm-up would take 15 s.
    EXPECT_LT(clock.uptime() - lost, 1s);
    EXPECT_EQ(agenttests::failureText(*outcome), "Codex stopped (137)");
    testsupport::drainEvents();
    EXPECT_TRUE(calls.fails.isEmpty());
    EXPECT_FALSE(ai.busy());
}

TEST_F(CodexAgent, StopEndsTheAgent) {
    startReady();
    ai.send(1, "hold", {});
    ASSERT_TRUE(runUntil([&] { return !calls.texts.isEmpty(); }));
    ai.send(2, "delta:never;done", {});  // interrupts turn 1 first
    ai.stop();
    // Asked straight after stop, with no events run in between: stop itself must clear both the
    // held turn and the one waiting behind it.
    EXPECT_FALSE(ai.busy());
    EXPECT_TRUE(agenttests::allAgentsGone(fakes));
    testsupport::drainEvents();
    EXPECT_EQ(fakes.received("turn/start").size(), 2);  // the warm-up and turn 1, seen before the stop
    EXPECT_TRUE(calls.fails.isEmpty());
    EXPECT_FALSE(ai.busy());
}

TEST_F(CodexAgent, StoppingWhileATurnStartsReportsNothing) {
    startReady();
    ai.send(1, "noreply", {});
    // The agent has the request but will not answer it. Unlike an agent that ends by itself, one
    // ended by stop must not turn this open request into a failure.
    ASSERT_TRUE(runUntil([&] { return fakes.received("turn/start").size() == 2; }));
    ai.stop();
    EXPECT_TRUE(agenttests::allAgentsGone(fakes));
    testsupport::drainEvents();
    EXPECT_TRUE(calls.fails.isEmpty()) << calls.fails.join(" | ").toStdString();
    EXPECT_FALSE(ai.busy());
}

TEST_F(CodexAgent, AByteThatIsNotUTF8CostsOneCharacterNotTheLine) {
    startReady();
    ai.send(1, "latin1:caf;done", {});
    ASSERT_TRUE(runUntil([&] { return !calls.dones.isEmpty(); }));
    // The byte that cannot be decoded becomes U+FFFD while the rest of the line is still read, so
    // the text "caf" survives and the turn completes.
    EXPECT_EQ(calls.dones, (QList<std::pair<int, QString>>{{1, QStringLiteral("caf\uFFFD")}}));
}

TEST_F(CodexAgent, AnEndlessLineFailsTheTurnAndEndsTheAgent) {
    startReady();
    ai.send(1, "delta:so far;flood:50", {});
    // The wait is given 60 s because a great deal of data has to pass through before the limit is
    // reached.
    ASSERT_TRUE(runUntil([&] { return !calls.fails.isEmpty(); }, 60s));
    EXPECT_EQ(calls.texts, (QList<std::pair<int, QString>>{{1, "so far"}}));
    EXPECT_EQ(calls.fails, QStringList{"Codex sent more than 16 MB without a line break, so it was stopped. Try again "
                                       "to start it anew."});
    EXPECT_TRUE(agenttests::allAgentsGone(fakes));
    EXPECT_TRUE(calls.dones.isEmpty());
}

// Uses no fixture, so no fake codex is installed. A turn sent before start has no thread to go to:
// it is dropped without making the prompter busy or reporting a failure.
TEST(CodexAgentAlone, NothingIsSentBeforeAThreadAndAMissingToolIsSaid) {
    CodexPrompterAI ai(std::nullopt, "low");
    Calls calls;
    calls.attach(ai);
    ai.send(1, "hello", {});
    EXPECT_FALSE(ai.busy());
    QTemporaryDir home;
    const auto outcome = agenttests::finish(ai.start("rules", home.path()));
    EXPECT_EQ(agenttests::failureText(*outcome), "Codex isn't installed on this computer.");
    EXPECT_TRUE(calls.fails.isEmpty());
}

// Started with every tool off, Codex reports each item it begins: one that
// runs a command, changes a file or searches the web means a switch did not
// hold, and that turn is stopped and not shown; the next turn is answered.
TEST_F(CodexAgent, ATurnThatBeginsAToolIsStoppedAndNotShown) {
    EXPECT_EQ(CodexPrompterAI::toolRefusedText("commandExecution"),
              "Codex tried to run a command, which it was started without, so Tavro stopped that answer.");
    startReady();
    for (const QString kind : {"commandExecution", "fileChange", "webSearch", "mcpToolCall"}) {
        SCOPED_TRACE(kind.toStdString());
        // One agent and one prompter serve all the rounds, so the results are emptied and attached
        // again, and the turn numbers 1 and 2 can be reused.
        calls = {};
        calls.attach(ai);
        // The agent's log keeps growing across the rounds, so the check below looks for one
        // interrupt more than before and not for a fixed number.
        const int interrupts = fakes.received("turn/interrupt").size();
        ai.send(1, "tool:" + kind, {});
        ASSERT_TRUE(runUntil([&] { return !calls.fails.isEmpty(); }));
        EXPECT_EQ(calls.fails, QStringList{CodexPrompterAI::toolRefusedText(kind)});
        // The failure can reach the caller before the agent has logged the interrupt, so this
        // waits for it.
        EXPECT_TRUE(runUntil([&] { return fakes.received("turn/interrupt").size() == interrupts + 1; }));
        ai.send(2, "delta:fine;done", {});
        ASSERT_TRUE(runUntil([&] { return !calls.dones.isEmpty(); }));
        EXPECT_EQ(calls.dones, (QList<std::pair<int, QString>>{{2, "fine"}}));
        // Holds no entry for turn 1, so nothing of the refused answer was shown.
        EXPECT_EQ(calls.texts, (QList<std::pair<int, QString>>{{2, "fine"}}));
    }
}
