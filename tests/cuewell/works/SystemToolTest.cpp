/*
 * Runs real system programs through SystemTool::run and checks what comes back: the exit code, the
 * raw bytes and the flags that tell a timeout from a cut. The tests that end a tool early have it
 * start a background sleep first and write that child's pid to a file. The pid then leads to the
 * child's entry under /proc, which shows whether the child ended together with the tool. Those
 * checks poll through the event loop, since a killed process may take a moment to disappear.
 */
#include "Cuewell/works/SystemTool.h"
#include "WorksFixture.h"
#include "support/EventLoop.h"
#include "support/TempHome.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

TEST(SystemTool, AToolSeesOnlyAFixedEnvironmentAndNoInput) {
    // Set in the test's own process, so an environment that was passed on would show it as a third
    // line.
    qputenv("TAVRO_SECRET_FOR_NO_ONE", "x");
    QStringList environment = SystemTool::run("/usr/bin/env", {}, 20s).text().split('\n', Qt::SkipEmptyParts);
    qunsetenv("TAVRO_SECRET_FOR_NO_ONE");
    environment.sort();
    EXPECT_EQ(environment, QStringList({"LC_ALL=C.UTF-8", "PATH=/usr/bin:/bin"}));

    // Without arguments cat copies its input, so ending with 0 and no output means it met the end
    // of its input at once.
    const auto cat = SystemTool::run("/bin/cat", {}, 20s);
    EXPECT_EQ(cat.code, 0);
    EXPECT_TRUE(cat.said.isEmpty());
}

TEST(SystemTool, TheExitStatusAndTheOutputComeBack) {
    // The shell's printf turns \303\251 into the two bytes of "é" and \377 into 0xFF, which no
    // valid UTF-8 holds. The raw bytes keep it, while text() puts U+FFFD in its place.
    const auto output = SystemTool::run("/bin/sh", {"-c", "printf 'caf\\303\\251 \\377'; exit 82"}, 20s);
    EXPECT_EQ(output.code, 82);
    EXPECT_FALSE(output.timedOut);
    EXPECT_EQ(output.said, QByteArray("caf\xC3\xA9 \xFF"));
    EXPECT_EQ(output.text(), QString::fromUtf8("café \uFFFD"));
}

TEST(SystemTool, AToolThatCannotStartGivesMinusOne) {
    const auto output = SystemTool::run("/nonexistent/tool", {}, 20s);
    EXPECT_EQ(output.code, -1);
    EXPECT_TRUE(output.said.isEmpty());
}

TEST(SystemTool, ATimeLimitEndsTheToolAndEverythingItStarted) {
    testsupport::TempHome home;
    const QString pidFile = home.file("child.pid");
    const auto output = SystemTool::run("/bin/sh", {"-c", "sleep 60 & echo $! > '" + pidFile + "'; wait"}, 300ms);
    EXPECT_TRUE(output.timedOut);
    EXPECT_EQ(output.code, -1);

    QFile file(pidFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pid = file.readAll().trimmed();
    ASSERT_FALSE(pid.isEmpty());
    // The kill reaches it at once; it is then gone, or a zombie waiting for
    // whoever adopted it.
    const QString status = "/proc/" + QString::fromLatin1(pid) + "/stat";
    // The third field of the stat line is the process state. Splitting at spaces finds it because
    // the name before it, "(sleep)", holds none.
    EXPECT_TRUE(testsupport::runUntil([&] {
        QFile file(status);
        return !file.open(QIODevice::ReadOnly) || file.readAll().split(' ').value(2) == "Z";
    }));
}

}  // namespace

namespace {

// The tool's group is gone once the process whose pid is in the file has
// gone or waits as a zombie for whoever adopted it.
bool endedWithItsTool(const QString& pidFile) {
    // A missing pid file gives false, so a tool that ended before it started its child does not
    // pass.
    QFile file(pidFile);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QString status = "/proc/" + QString::fromLatin1(file.readAll().trimmed()) + "/stat";
    return testsupport::runUntil([&] {
        QFile stat(status);
        return !stat.open(QIODevice::ReadOnly) || stat.readAll().split(' ').value(2) == "Z";
    });
}

TEST(SystemTool, OutputPastTheLimitEndsTheToolAndKeepsWhatCameBefore) {
    testsupport::TempHome home;
    const QString pidFile = home.file("child.pid");
    // Without end, as an archive's part that inflates forever.
    const auto output = SystemTool::run("/bin/sh", {"-c", "sleep 60 & echo $! > '" + pidFile + "'; exec cat /dev/zero"},
                                        60s, SystemTool::Limits::outputUpTo(1024 * 1024));
    // A cut and a timeout both give -1, so the two flags are what tells them apart.
    EXPECT_TRUE(output.cut);
    EXPECT_FALSE(output.timedOut);
    EXPECT_EQ(output.code, -1);
    EXPECT_EQ(output.said, QByteArray(1024 * 1024, '\0'));
    EXPECT_TRUE(endedWithItsTool(pidFile));

    // The limit itself is still allowed: five bytes under a limit of five are not cut.
    const auto within = SystemTool::run("/bin/sh", {"-c", "printf 12345"}, 20s, SystemTool::Limits::outputUpTo(5));
    EXPECT_FALSE(within.cut);
    EXPECT_EQ(within.code, 0);
    EXPECT_EQ(within.said, "12345");
}

TEST(SystemTool, AWatchThatSaysTooMuchEndsTheToolWhileItRuns) {
    testsupport::TempHome home;
    const QString written = home.file("written");
    const QString pidFile = home.file("child.pid");
    // The zeros go to a file and not to the tool's output, so the watch is what ends it, long
    // before the 60 seconds.
    const auto output = SystemTool::run(
        "/bin/sh", {"-c", "sleep 60 & echo $! > '" + pidFile + "'; exec cat /dev/zero > '" + written + "'"}, 60s,
        SystemTool::Limits::watching([&] { return QFileInfo(written).size() > 1024 * 1024; }));
    EXPECT_TRUE(output.cut);
    EXPECT_FALSE(output.timedOut);
    EXPECT_EQ(output.code, -1);
    EXPECT_TRUE(endedWithItsTool(pidFile));
    const qint64 size = QFileInfo(written).size();
    EXPECT_TRUE(testsupport::runUntil([&] { return QFileInfo(written).size() == size; }));

    // A tool that is done before the watch first looks is still looked at.
    const auto quick = SystemTool::run("/bin/sh", {"-c", "printf x > '" + written + "'"}, 20s,
                                       SystemTool::Limits::watching([&] { return QFileInfo(written).size() > 0; }));
    EXPECT_TRUE(quick.cut);
}

}  // namespace
