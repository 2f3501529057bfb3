#include "Platform/process/ChildProcess.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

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
