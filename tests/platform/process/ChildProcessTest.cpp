#include "Platform/process/ChildProcess.h"
#include "Platform/process/ProcessTree.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"
#include "support/ProcessInfo.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

#include <sys/stat.h>

using namespace std::chrono_literals;

namespace {

// A child that starts a grandchild, writes the grandchild's pid and goes on
// running; with ignoreTerm it shrugs off the polite signal.
class FamilyTest : public ::testing::Test {
protected:
    void start(bool ignoreTerm) {
        const QByteArray trap = ignoreTerm ? "trap '' TERM\n" : "";
        process.setProgram(QStringLiteral("/bin/sh"));
        // The trap comes after the grandchild starts: an ignored signal is
        // inherited by children.
        process.setArguments(
            {QStringLiteral("-c"), QString::fromUtf8("sleep 60 & " + trap + "echo $! > '" + pidFile().toUtf8() +
                                                     "'\nwhile :; do sleep 1; done\n")});
        platform::startInOwnGroup(process);
        process.start();
        ASSERT_TRUE(process.waitForStarted());
        ASSERT_TRUE(testsupport::runUntil([&] {
            QFile file(pidFile());
            return file.open(QIODevice::ReadOnly) && (grandchild = file.readAll().trimmed().toInt()) > 0;
        }));
    }
    QString pidFile() const { return folder.filePath(QStringLiteral("grandchild.pid")); }
    // A killed process may stay a zombie until reaped; it no longer runs.
    bool grandchildRuns() const {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(grandchild));
        return stat.open(QIODevice::ReadOnly) && !stat.readAll().contains(") Z ");
    }
    void TearDown() override {
        if (grandchild > 0) {
            ::kill(grandchild, SIGKILL);
        }
        platform::endNow(process);
    }

    QTemporaryDir folder;
    QProcess process;
    pid_t grandchild = 0;
};

}  // namespace

TEST_F(FamilyTest, EndingAChildNowEndsWhatItStarted) {
    start(false);
    platform::endNow(process);
    EXPECT_EQ(process.state(), QProcess::NotRunning);
    EXPECT_TRUE(testsupport::runUntil([&] { return !grandchildRuns(); }));
}

TEST_F(FamilyTest, AChildThatIgnoresThePoliteSignalEndsAfterTheGrace) {
    testsupport::FakeClock clock;
    start(true);
    platform::endAfterGrace(process, 2s);
    // The grandchild takes the polite signal; the child ignores it.
    EXPECT_TRUE(testsupport::runUntil([&] { return !grandchildRuns(); }));
    EXPECT_FALSE(process.waitForFinished(50));
    clock.advance(2s);
    EXPECT_TRUE(process.waitForFinished(5000));
}

namespace {

// A process that no longer runs (a zombie waiting to be reaped counts as gone).
bool runs(pid_t pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    return stat.open(QIODevice::ReadOnly) && !stat.readAll().contains(") Z ");
}

pid_t pidIn(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toInt() : 0;
}

}  // namespace

// The leader of the group has gone, its helper has not: ending the child
// still reaches the helper through the group remembered at the start.
TEST(ChildProcessGroup, EndingAChildWhoseLeaderExitedEndsWhatItLeftBehind) {
    QTemporaryDir folder;
    const QString pidFile = folder.filePath(QStringLiteral("helper.pid"));
    QProcess process;
    process.setProgram(QStringLiteral("/bin/sh"));
    process.setArguments({QStringLiteral("-c"), QStringLiteral("sleep 60 & echo $! > '%1'; exit 3").arg(pidFile)});
    platform::startInOwnGroup(process);
    process.start();
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 3);
    const pid_t helper = pidIn(pidFile);
    ASSERT_GT(helper, 0);
    ASSERT_TRUE(runs(helper));

    platform::endNow(process);
    EXPECT_TRUE(testsupport::runUntil([&] { return !runs(helper); }));
}

// Ended before the event loop has reported its start: the child has already
// started a helper, which must go with it.
TEST(ChildProcessGroup, EndingAChildWhoseStartIsNotYetReportedEndsWhatItStarted) {
    QTemporaryDir folder;
    const QString fifo = folder.filePath(QStringLiteral("helper.pid"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QProcess process;
    process.setProgram(QStringLiteral("/bin/sh"));
    process.setArguments({QStringLiteral("-c"), QStringLiteral("sleep 60 & echo $! > '%1'; wait").arg(fifo)});
    platform::startInOwnGroup(process);
    process.start();
    // Reading the pipe blocks until the helper runs, and no event is handled
    // meanwhile.
    const pid_t helper = pidIn(fifo);
    ASSERT_GT(helper, 0);
    ASSERT_EQ(process.state(), QProcess::Starting);

    platform::endNow(process);
    EXPECT_TRUE(testsupport::runUntil([&] { return !runs(helper); }));
    if (runs(helper)) {
        ::kill(helper, SIGKILL);
    }
}

// Run as a program of its own by the test below: starts a child whose
// helper ignores the polite signal, asks it to end within the grace and
// ends at once, long before the grace is over.
TEST(ChildProcessQuit, DISABLED_QuitsWhileAChildIgnoresThePoliteSignal) {
    const QString folder = qEnvironmentVariable("TAVRO_QUIT_FOLDER");
    ASSERT_FALSE(folder.isEmpty());
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(QStringLiteral("/bin/sh"));
    process->setArguments({QStringLiteral("-c"), QStringLiteral("trap '' TERM; echo $$ > '%1/leader'; "
                                                                "sleep 60 & echo $! > '%1/helper'; wait")
                                                     .arg(folder)});
    platform::startInOwnGroup(*process);
    process->start();
    ASSERT_TRUE(process->waitForStarted());
    ASSERT_TRUE(testsupport::runUntil([&] { return pidIn(folder + QStringLiteral("/helper")) > 0; }));
    platform::endAfterGrace(*process, 2s);
}

TEST(ChildProcessQuit, NothingOutlivesTheProgramThatQuitsWithinTheGrace) {
    QTemporaryDir folder;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TAVRO_QUIT_FOLDER"), folder.path());
    program.setProcessEnvironment(environment);
    program.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_also_run_disabled_tests"),
                   QStringLiteral("--gtest_filter=ChildProcessQuit.DISABLED_QuitsWhileAChildIgnoresThePoliteSignal")});
    ASSERT_TRUE(program.waitForFinished(60000));
    ASSERT_EQ(program.exitCode(), 0) << program.readAll().toStdString();
    const pid_t leader = pidIn(folder.filePath(QStringLiteral("leader")));
    const pid_t helper = pidIn(folder.filePath(QStringLiteral("helper")));
    ASSERT_GT(leader, 0);
    ASSERT_GT(helper, 0);
    const bool gone = testsupport::runUntil([&] { return !runs(leader) && !runs(helper); });
    if (!gone) {
        ::kill(leader, SIGKILL);
        ::kill(helper, SIGKILL);
    }
    EXPECT_TRUE(gone);
}

// A child inherits only its standard input, output and error, whatever this
// program has open without close-on-exec, and the one descriptor it is
// given when it is given one.
TEST(ChildProcess, InheritsNoDescriptorButTheStandardOnesAndTheOneKept) {
    int stray[2] = {-1, -1};
    ASSERT_EQ(::pipe(stray), 0);
    const auto openInChild = [](int kept) {
        QProcess process;
        process.setProgram(QStringLiteral("/bin/sh"));
        // The shell's own descriptors, each a line; the listing's own is
        // closed before the shell prints.
        process.setArguments({QStringLiteral("-c"), QStringLiteral("for fd in /proc/$$/fd/*; do "
                                                                   "[ -e \"$fd\" ] && echo \"${fd##*/}\"; done")});
        platform::startInOwnGroup(process, kept);
        process.start();
        EXPECT_TRUE(process.waitForFinished(10000));
        QStringList descriptors = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        descriptors.sort();
        return descriptors;
    };
    EXPECT_EQ(openInChild(-1), (QStringList{"0", "1", "2"}));
    const QStringList withKept = openInChild(stray[1]);
    EXPECT_TRUE(withKept.contains(QString::number(stray[1])));
    EXPECT_FALSE(withKept.contains(QString::number(stray[0])));
    ::close(stray[0]);
    ::close(stray[1]);
}

namespace {

const char* const treeHelperFolder = "TAVRO_TREE_HELPER_FOLDER";

}  // namespace

// Run by the next test in a program of its own: starts a login-shell-like
// tree (a job in a group of its own, a child in a session of its own) that
// works in the folder it is given, says so, and waits to be killed.
TEST(ProcessTree, HelperThatIsKilled) {
    const QString folder = qEnvironmentVariable(treeHelperFolder);
    if (folder.isEmpty()) {
        GTEST_SKIP() << "run by ProcessTree.AProgramKilledWithSigkillLeavesNoProcess";
    }
    QProcess tree;
    const auto [program, arguments] = platform::ProcessTree::command(
        QStringLiteral("/bin/bash"),
        {QStringLiteral("-c"), QStringLiteral("set -m; sleep 600 & setsid sleep 600 & echo ready; wait")});
    tree.setWorkingDirectory(folder);
    platform::startInOwnGroup(tree);
    tree.start(program, arguments);
    ASSERT_TRUE(tree.waitForStarted());
    ASSERT_TRUE(testsupport::runUntil([&] { return tree.canReadLine(); }));
    std::printf("tree ready\n");
    std::fflush(stdout);
    testsupport::runUntil([] { return false; }, 60s);
}

TEST(ProcessTree, AProgramKilledWithSigkillLeavesNoProcess) {
    ASSERT_TRUE(platform::ProcessTree::available()) << "bubblewrap is part of the setup";
    QTemporaryDir folder;
    QProcess helper;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(treeHelperFolder), folder.path());
    helper.setProcessEnvironment(environment);
    helper.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=ProcessTree.HelperThatIsKilled")});
    ASSERT_TRUE(helper.waitForStarted());
    QByteArray said;
    ASSERT_TRUE(testsupport::runUntil([&] {
        said += helper.readAllStandardOutput();
        return said.contains("tree ready\n");
    }));
    // The shell, its job, the child in its own session (each a sleep once
    // its exec is through).
    EXPECT_TRUE(testsupport::runUntil([&] {
        return testsupport::processesWorkingIn(folder.path(), "sleep").size() == 2 &&
               testsupport::processesWorkingIn(folder.path(), "bash").size() == 1;
    }));

    ::kill(pid_t(helper.processId()), SIGKILL);
    EXPECT_TRUE(helper.waitForFinished());
    EXPECT_TRUE(testsupport::runUntil([&] { return testsupport::processesWorkingIn(folder.path()).isEmpty(); }));
}
