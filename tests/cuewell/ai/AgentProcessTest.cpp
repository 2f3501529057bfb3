/*
 * Starts real shell children through AgentProcess and checks what its callbacks report: whole
 * lines, the end status and a line past the limit. The fixture's run launches a script in a
 * temporary folder and records the calls in seen, which a test reads after runUntil has turned the
 * event loop. Where nothing more may arrive, the loop is turned further before the check, so that
 * a late call would show.
 */
#include "Cuewell/ai/AgentProcess.h"
#include "Cuewell/ai/PrompterAI.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// A child process run through /bin/sh with a script of the test's own.
class AgentProcessTest : public ::testing::Test {
protected:
    // ends and overlong are lists, so that a call made twice shows as a second entry instead of
    // overwriting the first.
    struct Seen {
        QList<QByteArray> lines;
        QList<int> ends;
        QList<qsizetype> overlong;
        // Lines that arrived after the end was reported.
        int linesAfterEnd = 0;
    };

    platform::Result<std::unique_ptr<AgentProcess>, AIFailure> run(const QString& script,
                                                                   QProcessEnvironment environment = {}) {
        // The child gets this environment instead of the test's own, so sleep, head and tr are
        // found only through this PATH. It replaces a PATH the test has set.
        environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
        return AgentProcess::launch(
            QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script}, environment, folder.path(),
            [this](const QByteArray& line) {
                seen.lines.append(line);
                if (!seen.ends.isEmpty()) {
                    ++seen.linesAfterEnd;
                }
            },
            [this](int status) { seen.ends.append(status); }, [this](qsizetype limit) { seen.overlong.append(limit); });
    }

    // A child that has ended keeps its /proc entry until its parent has waited for it, so waiting
    // for this to turn false also shows that no zombie is left.
    static bool alive(qint64 pid) { return QFile::exists(QStringLiteral("/proc/%1").arg(pid)); }

    QTemporaryDir folder;
    Seen seen;
};

TEST_F(AgentProcessTest, DeliversLinesInOrderThenTheEndOnce) {
    // The pause splits "two" over two writes, "tw" and "o", which have to be joined again. The
    // empty line counts as a line of its own.
    auto agent = run(QStringLiteral("printf 'one\\ntw'; sleep 0.05; printf 'o\\n\\nthree\\nno end'; exit 3"));
    ASSERT_TRUE(agent.ok());
    ASSERT_TRUE(testsupport::runUntil([&] { return !seen.ends.isEmpty(); }));
    testsupport::drainEvents();
    // The tail without a final line feed is never delivered.
    EXPECT_EQ(seen.lines, (QList<QByteArray>{"one", "two", "", "three"}));
    EXPECT_EQ(seen.ends, QList<int>{3});
    EXPECT_EQ(seen.linesAfterEnd, 0);
}

TEST_F(AgentProcessTest, EchoesWhatIsWrittenAndRunsInTheGivenFolderWithOnlyTheGivenEnvironment) {
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("ONLY_THIS"), QStringLiteral("yes"));
    // Set in the test's own process: a child that inherited it would print "yes-leak" instead of
    // "yes-none". It is unset right after the launch, before an ASSERT can leave the test and pass
    // it on to later ones.
    qputenv("TAVRO_NOT_INHERITED", "leak");
    auto agent = run(QStringLiteral("pwd; echo \"$ONLY_THIS-${TAVRO_NOT_INHERITED:-none}\"; echo oops >&2; "
                                    "while read -r line; do echo \"got $line\"; done"),
                     environment);
    qunsetenv("TAVRO_NOT_INHERITED");
    ASSERT_TRUE(agent.ok());
    agent.value()->write(PrompterAI::jsonLine(QJsonObject{{QStringLiteral("n"), 1}}));
    ASSERT_TRUE(testsupport::runUntil([&] { return seen.lines.size() >= 3; }));
    // The shell is started without PWD and prints the folder with links resolved, so the expected
    // path is resolved too.
    EXPECT_EQ(seen.lines[0], QDir(folder.path()).canonicalPath().toUtf8());
    EXPECT_EQ(seen.lines[1], "yes-none");
    // The script writes "oops" to standard error before it echoes, so this third line also shows
    // that standard error isn't mixed into the lines.
    EXPECT_EQ(seen.lines[2], "got {\"n\":1}");
}

TEST_F(AgentProcessTest, ReportsAChildEndedBySignal) {
    auto agent = run(QStringLiteral("kill -9 $$"));
    ASSERT_TRUE(agent.ok());
    ASSERT_TRUE(testsupport::runUntil([&] { return !seen.ends.isEmpty(); }));
    // A signal is reported as its bare number, 9 here, not as the 128 + 9 = 137 a shell would
    // give.
    EXPECT_EQ(seen.ends, QList<int>{SIGKILL});
}

TEST_F(AgentProcessTest, FailsToLaunchAMissingToolWithoutCallingBack) {
    // Launched without run, which starts /bin/sh and so would always find its program.
    auto agent = AgentProcess::launch(
        folder.filePath(QStringLiteral("no-such-agent")), {}, QProcessEnvironment(), folder.path(),
        [this](const QByteArray& line) { seen.lines.append(line); }, [this](int status) { seen.ends.append(status); },
        [this](qsizetype limit) { seen.overlong.append(limit); });
    ASSERT_FALSE(agent.ok());
    EXPECT_TRUE(std::holds_alternative<LaunchFailure>(agent.error()));
    EXPECT_FALSE(describe(agent.error()).isEmpty());
    testsupport::drainEvents();
    EXPECT_TRUE(seen.lines.isEmpty());
    EXPECT_TRUE(seen.ends.isEmpty());
}

TEST_F(AgentProcessTest, WritingToAnAgentThatHasGoneIsQuiet) {
    auto agent = run(QStringLiteral("exec 0<&-; exit 0"));
    ASSERT_TRUE(agent.ok());
    ASSERT_TRUE(testsupport::runUntil([&] { return !seen.ends.isEmpty(); }));
    // Writing to a pipe that nobody reads raises SIGPIPE, which by default would end the whole
    // test program; getting past this line is part of the check.
    agent.value()->write("{\"late\":true}\n");
    EXPECT_FALSE(agent.value()->running());
}

TEST_F(AgentProcessTest, DestroyingItEndsTheChildAndDropsLateLines) {
    auto agent = run(QStringLiteral("echo ready; while true; do sleep 0.02; echo tick; done"));
    ASSERT_TRUE(agent.ok());
    ASSERT_TRUE(testsupport::runUntil([&] { return !seen.lines.isEmpty(); }));
    // Taken while the object still exists; after the reset only the number is left to follow the
    // child by.
    const qint64 pid = agent.value()->processId();
    std::unique_ptr<AgentProcess> owned = std::move(agent).value();
    owned.reset();
    // The script prints a tick about every 20 ms, so a line delivered after the reset would raise
    // this count while the loop waits for the child to go.
    const qsizetype linesAtEnd = seen.lines.size();
    ASSERT_TRUE(testsupport::runUntil([&] { return !alive(pid); }));
    EXPECT_EQ(seen.lines.size(), linesAtEnd);
    EXPECT_TRUE(seen.ends.isEmpty());
}

TEST_F(AgentProcessTest, AChildThatIgnoresTheRequestToEndIsKilledAfterTheGrace) {
    testsupport::FakeClock clock;
    // The test waits for "ready" because it is printed after the trap is set; a request to end
    // that came earlier would simply end the shell.
    auto agent = run(QStringLiteral("trap '' TERM; echo ready; while true; do sleep 0.02; done"));
    ASSERT_TRUE(agent.ok());
    ASSERT_TRUE(testsupport::runUntil([&] { return !seen.lines.isEmpty(); }));
    const qint64 pid = agent.value()->processId();
    std::unique_ptr<AgentProcess> owned = std::move(agent).value();
    owned.reset();
    testsupport::drainEvents();
    EXPECT_TRUE(alive(pid));
    // The AgentProcess is already destroyed here, so the kill after the grace has to work without
    // it.
    clock.advance(AgentProcess::graceBeforeKill);
    ASSERT_TRUE(testsupport::runUntil([&] { return !alive(pid); }));
}

TEST_F(AgentProcessTest, AHandlerMayEndTheAgentOnALine) {
    std::unique_ptr<AgentProcess> agent;
    int lines = 0;
    auto launched = AgentProcess::launch(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"), QStringLiteral("echo one; echo two; echo three; exec sleep 5")}, QProcessEnvironment(),
        folder.path(),
        [&](const QByteArray&) {
            ++lines;
            // Destroys the object whose callback is running. The three lines are likely to arrive
            // in one read, so "two" and "three" may already be waiting and must be dropped: lines
            // stays 1.
            agent.reset();
        },
        [&](int status) { seen.ends.append(status); }, [](qsizetype) {});
    ASSERT_TRUE(launched.ok());
    agent = std::move(launched).value();
    const qint64 pid = agent->processId();
    ASSERT_TRUE(testsupport::runUntil([&] { return lines > 0; }));
    ASSERT_TRUE(testsupport::runUntil([&] { return !alive(pid); }));
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(seen.ends.isEmpty());
}

TEST_F(AgentProcessTest, AChildThatWritesPastTheLineLimitIsEndedAndSaidOnce) {
    // Writes 20,000,000 bytes without a line break, past the 16 MB limit, then a break and
    // "after", neither of which may be delivered. The final sleep keeps the child from ending by
    // itself soon.
    auto agent =
        run(QStringLiteral("echo first; head -c 20000000 /dev/zero | tr '\\0' x; echo; echo after; exec sleep 30"));
    ASSERT_TRUE(agent.ok());
    const qint64 pid = agent.value()->processId();
    ASSERT_TRUE(testsupport::runUntil([&] { return !seen.overlong.isEmpty(); }));
    EXPECT_EQ(seen.overlong, QList<qsizetype>{LineSplitter::defaultLimit});
    EXPECT_TRUE(testsupport::runUntil([&] { return !alive(pid); }));
    testsupport::drainEvents();
    EXPECT_EQ(seen.lines, QList<QByteArray>{"first"});
    // The overlong call takes the place of the end: a child stopped for this reason isn't reported
    // as ended as well.
    EXPECT_TRUE(seen.ends.isEmpty());
    EXPECT_FALSE(agent.value()->running());
    EXPECT_EQ(AgentProcess::overlongText(QStringLiteral("Codex"), LineSplitter::defaultLimit),
              QStringLiteral("Codex sent more than 16 MB without a line break, so it was stopped."));
}

}  // namespace
