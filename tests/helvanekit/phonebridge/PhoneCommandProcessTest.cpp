#include "HelvaneKit/phonebridge/PhoneCommandProcess.h"
#include "HelvaneKit/phonebridge/CommandWatch.h"
#include "HelvaneKit/phonebridge/PhoneCommandPolicy.h"
#include "Platform/files/CanonicalPath.h"
#include "Platform/process/BackgroundTimer.h"
#include "support/EventLoop.h"
#include "support/ProcessInfo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <future>
#include <mutex>
#include <thread>

using namespace std::chrono_literals;

namespace {

const QMap<QString, QString> environment{{QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin")},
                                         {QStringLiteral("LANG"), QStringLiteral("C.UTF-8")}};

// Everything the buffer handed out, both streams.
struct Collected {
    QString output;
    QString error;
};
Collected takeAll(CommandOutputBuffer& buffer) {
    Collected all;
    while (const auto chunk = buffer.take(true)) {
        all.output += chunk->standardOutput;
        all.error += chunk->standardError;
    }
    return all;
}

// A home folder with a work folder in it, the roots the processes may use.
class ProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(homeDir.isValid());
        home = *platform::canonicalPath(homeDir.path());
        work = home + QStringLiteral("/work");
        ASSERT_TRUE(QDir(home).mkdir(QStringLiteral("work")));
    }

    platform::Result<PhoneCommandProcess, platform::PosixError> shell(const QString& script,
                                                                      const QString& folder = {}) const {
        return PhoneCommandProcess::start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script},
                                          folder.isEmpty() ? work : folder, environment, QStringList{home});
    }

    // Runs the script to its end as the bridge does: readers on, a waiter
    // thread, the output taken once the readers are done.
    struct Finished {
        qint32 status = -1;
        Collected collected;
        std::chrono::steady_clock::duration took{};
    };
    Finished runToEnd(const QString& script, std::chrono::milliseconds grace = 0ms) const {
        auto started = shell(script);
        EXPECT_TRUE(started.ok());
        if (!started.ok()) {
            return {};
        }
        PhoneCommandProcess& process = started.value();
        auto buffer = std::make_shared<CommandOutputBuffer>(1'000'000);
        const auto drain = process.pump(buffer);
        const auto start = std::chrono::steady_clock::now();
        Finished finished;
        finished.status = std::async(std::launch::async, [&] { return process.wait(grace); }).get();
        finished.took = std::chrono::steady_clock::now() - start;
        EXPECT_TRUE(drain->waitFinished(20s));
        finished.collected = takeAll(*buffer);
        return finished;
    }

    QTemporaryDir homeDir;
    QString home;
    QString work;
};

TEST_F(ProcessTest, ReportsTheExitStatusAsAShellWould) {
    struct Case {
        QString script;
        qint32 status;
    };
    for (const Case& c : {Case{QStringLiteral("exit 0"), 0}, Case{QStringLiteral("exit 3"), 3},
                          Case{QStringLiteral("kill -KILL $$"), 137}, Case{QStringLiteral("kill -TERM $$"), 143}}) {
        EXPECT_EQ(runToEnd(c.script).status, c.status) << qPrintable(c.script);
    }
}

TEST_F(ProcessTest, CapturesBothStreamsInTheVerifiedFolder) {
    const Finished finished = runToEnd(QStringLiteral("pwd; echo oops >&2; printf 'caf\\303\\251'"));
    EXPECT_EQ(finished.status, 0);
    EXPECT_EQ(finished.collected.output, work + QStringLiteral("\ncaf\u00e9"));
    EXPECT_EQ(finished.collected.error, QStringLiteral("oops\n"));
}

TEST_F(ProcessTest, WhatTheCommandLeftBehindEndsWithIt) {
    // The background child would shrug off a polite signal; the command runs
    // as a whole tree, which ends when the command does.
    auto started = shell(QStringLiteral("sh -c 'trap \"echo term\" TERM; touch ready; "
                                        "while :; do sleep 0.05; done' & "
                                        "while [ ! -e ready ]; do sleep 0.01; done; exit 0"));
    ASSERT_TRUE(started.ok());
    PhoneCommandProcess& process = started.value();
    auto buffer = std::make_shared<CommandOutputBuffer>(1'000'000);
    const auto drain = process.pump(buffer);
    EXPECT_EQ(std::async(std::launch::async, [&] { return process.wait(500ms); }).get(), 0)
        << "the command's own status";
    EXPECT_TRUE(testsupport::runUntil([&] { return testsupport::processesWorkingIn(work).isEmpty(); }));
    EXPECT_TRUE(drain->waitFinished(20s));
    EXPECT_FALSE(takeAll(*buffer).output.contains(QStringLiteral("term")));
}

TEST_F(ProcessTest, StopEndsTheGroupAndForcesItAfterTheGrace) {
    // The shell and its sleep shrug off SIGTERM; only SIGKILL ends them.
    auto started = shell(QStringLiteral("trap '' TERM; echo ready; sleep 600"));
    ASSERT_TRUE(started.ok());
    PhoneCommandProcess& process = started.value();
    auto buffer = std::make_shared<CommandOutputBuffer>(1000);
    const auto drain = process.pump(buffer);
    bool ready = false;
    ASSERT_TRUE(testsupport::runUntil([&] { return ready = ready || buffer->take(false).has_value(); }));

    auto waiting = std::async(std::launch::async, [&] { return process.wait(0ms); });
    process.stop(100ms);
    EXPECT_EQ(waiting.get(), 128 + SIGKILL);
    EXPECT_EQ(process.signalsSent().mid(0, 2), (QList<int>{SIGTERM, SIGKILL}));
    EXPECT_TRUE(drain->waitFinished(20s));
}

TEST_F(ProcessTest, StopAfterTheReapSendsNothing) {
    auto started = shell(QStringLiteral("exit 0"));
    ASSERT_TRUE(started.ok());
    PhoneCommandProcess& process = started.value();
    const auto drain = process.pump(std::make_shared<CommandOutputBuffer>(1000));
    EXPECT_EQ(process.wait(0ms), 0);
    const QList<int> sent = process.signalsSent();
    process.stop(10ms);
    // Work due at the same time runs in the order it was scheduled, so the
    // stop's late SIGKILL has had its turn once this has run.
    std::promise<void> after;
    platform::BackgroundTimer::after(10ms, [&after] { after.set_value(); });
    after.get_future().wait();
    EXPECT_EQ(process.signalsSent(), sent);
    EXPECT_TRUE(drain->waitFinished(20s));
}

TEST_F(ProcessTest, ATimeLimitStopsTheCommandTheWayTheBridgeRunsIt) {
    struct Case {
        QString script;
        std::chrono::milliseconds limit;
        bool timedOut;
        qint32 status;
    };
    // The waiter reaps after its grace of 500 ms; a limit after that comes
    // too late for a command that has exited.
    for (const Case& c :
         {Case{QStringLiteral("sleep 600"), 300ms, true, 143}, Case{QStringLiteral("exit 4"), 1500ms, false, 4}}) {
        auto started = shell(c.script);
        ASSERT_TRUE(started.ok());
        auto process = std::make_shared<PhoneCommandProcess>(std::move(started.value()));
        auto buffer = std::make_shared<CommandOutputBuffer>(1000);
        auto watch = std::make_shared<CommandWatch>();
        const auto drain = process->pump(buffer);
        std::thread waiter([process, watch, drain] {
            const qint32 status = process->wait(500ms);
            watch->markExited();
            drain->waitFinished(2s);
            watch->setExitStatus(status);
        });
        platform::BackgroundTimer::after(c.limit, [process, watch] {
            if (watch->timeOutUnlessExited()) {
                process->stop(3s);
            }
        });
        waiter.join();
        EXPECT_EQ(watch->exitStatus(), c.status) << qPrintable(c.script);
        if (c.timedOut) {
            EXPECT_TRUE(watch->timedOut());
        } else {
            std::promise<void> after;
            platform::BackgroundTimer::after(c.limit, [&after] { after.set_value(); });
            after.get_future().wait();
            EXPECT_FALSE(watch->timedOut());
        }
    }
}

TEST_F(ProcessTest, RefusesAFolderThatIsNotTheOneValidated) {
    ASSERT_TRUE(QDir(home).mkpath(QStringLiteral("parent/app")));
    ASSERT_TRUE(QDir(home).mkpath(QStringLiteral("elsewhere/app")));
    const QString validated = home + QStringLiteral("/parent/app");
    // The folder's parent is swapped for a link after validation: the path
    // now leads somewhere else.
    ASSERT_TRUE(QDir(home).rename(QStringLiteral("parent"), QStringLiteral("moved")));
    ASSERT_TRUE(QFile::link(home + QStringLiteral("/elsewhere"), home + QStringLiteral("/parent")));
    EXPECT_EQ(shell(QStringLiteral("exit 0"), validated).error().number, EPERM);
    // The folder itself swapped for a link is not opened at all (Linux says
    // ENOTDIR for a link where only a folder will do).
    ASSERT_TRUE(QDir(home).rename(QStringLiteral("work"), QStringLiteral("work-old")));
    ASSERT_TRUE(QFile::link(home + QStringLiteral("/elsewhere"), work));
    EXPECT_EQ(shell(QStringLiteral("exit 0")).error().number, ENOTDIR);
}

TEST_F(ProcessTest, RunsOnlyInsideTheAllowedRoots) {
    QTemporaryDir outsideDir;
    const QString outside = *platform::canonicalPath(outsideDir.path());
    // The error number of a start, or 0 for a start that ran (then reaped).
    const auto startError = [&](const QString& folder, const std::optional<QStringList>& roots) {
        auto started = PhoneCommandProcess::start(QStringLiteral("/bin/true"), {}, folder, environment, roots);
        if (!started.ok()) {
            return started.error().number;
        }
        EXPECT_EQ(started.value().wait(0ms), 0);
        return 0;
    };
    EXPECT_EQ(startError(outside, QStringList{home}), EPERM);
    EXPECT_EQ(startError(work, QStringList{}), EPERM);
    EXPECT_EQ(startError(work, QStringList{home + QStringLiteral("/work/")}), 0);
    EXPECT_EQ(startError(work, QStringList{home + QStringLiteral("/wor")}), EPERM);
    EXPECT_EQ(startError(outside, std::nullopt), 0) << "without roots the folder is only opened";
    EXPECT_EQ(startError(home + QStringLiteral("/missing"), QStringList{home}), ENOENT);
    EXPECT_EQ(startError(work + QStringLiteral("/."), QStringList{home}), EPERM)
        << "the opened folder must be the validated path exactly";
}

TEST_F(ProcessTest, AMissingProgramIsReported) {
    const auto missing =
        PhoneCommandProcess::start(home + QStringLiteral("/no-shell"), {}, work, environment, QStringList{home});
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().number, ENOENT);
}

TEST_F(ProcessTest, ASessionOfItsOwnEndsWithTheCommand) {
    // setsid leaves the command's process group, beyond the group signals;
    // the command runs as a whole tree, so it ends all the same. The command
    // waits until the escape is made before it exits.
    const Finished finished = runToEnd(
        QStringLiteral("setsid sleep 600 </dev/null >/dev/null 2>&1 & pid=$!; "
                       "while [ \"$(cut -d' ' -f5 /proc/$pid/stat)\" != \"$pid\" ]; do sleep 0.01; done; echo $pid"));
    EXPECT_EQ(finished.status, 0);
    EXPECT_GT(finished.collected.output.trimmed().toInt(), 0);
    EXPECT_TRUE(testsupport::runUntil([&] { return testsupport::processesWorkingIn(work).isEmpty(); }));
}

TEST_F(ProcessTest, JobsOfAShellWithJobControlEndWithStop) {
    // With "set -m" every job is a process group of its own, which the
    // command's group signal misses.
    auto started = PhoneCommandProcess::start(
        QStringLiteral("/bin/bash"),
        {QStringLiteral("-c"), QStringLiteral("set -m; sleep 600 & sleep 600 & setsid sleep 600 & touch ready; wait")},
        work, environment, QStringList{home});
    ASSERT_TRUE(started.ok());
    PhoneCommandProcess& process = started.value();
    auto buffer = std::make_shared<CommandOutputBuffer>(1'000'000);
    const auto drain = process.pump(buffer);
    ASSERT_TRUE(testsupport::runUntil([&] { return QFile::exists(work + QStringLiteral("/ready")); }));
    // A job the shell has forked is named "sleep" only once it has executed
    // the program, which may come after "ready".
    EXPECT_TRUE(testsupport::runUntil([&] { return testsupport::processesWorkingIn(work, "sleep").size() >= 3; }));

    process.stop(100ms);
    EXPECT_TRUE(testsupport::runUntil([&] { return testsupport::processesWorkingIn(work).isEmpty(); }));
    EXPECT_EQ(std::async(std::launch::async, [&] { return process.wait(0ms); }).get(), 128 + SIGTERM);
    EXPECT_TRUE(drain->waitFinished(20s));
}

TEST_F(ProcessTest, AFloodOfOutputKeepsMemoryFlatAtTheCap) {
    constexpr qint64 cap = 1 << 20;
    auto started = shell(QStringLiteral("head -c 100000000 /dev/zero"));
    ASSERT_TRUE(started.ok());
    auto buffer = std::make_shared<CommandOutputBuffer>(cap);
    const qint64 before = testsupport::residentKilobytes();
    const auto drain = started.value().pump(buffer);
    EXPECT_EQ(started.value().wait(0ms), 0);
    ASSERT_TRUE(drain->waitFinished(60s));
    const qint64 grown = testsupport::residentKilobytes() - before;
    EXPECT_LT(grown, 32 * 1024) << "kilobytes";
    EXPECT_TRUE(buffer->truncated());
    EXPECT_EQ(takeAll(*buffer).output.size(), cap);
}

}  // namespace
