// The relauncher for real: /bin/sh waits for a process to end, then starts
// the bundle's program in a session of its own, whatever the bundle's path
// holds, and the program's ending of its children's groups does not end it.

#include "Cuewell/updater/Relauncher.h"
#include "Platform/log/AppLog.h"
#include "Platform/process/ChildProcess.h"
#include "support/EventLoop.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

namespace {

// A program that writes its process, session and standard input to
// "started" beside its bundle, in one rename.
const QByteArray program = R"sh(#!/bin/sh
bundle="$(cd "$(dirname "$0")/../.." && pwd)"
{ echo "$$"; ps -o sid= -p $$ | tr -d ' '; readlink /proc/$$/fd/0; } > "$bundle/../started.part"
mv "$bundle/../started.part" "$bundle/../started"
)sh";

TEST(Relauncher, StartsTheBundleOnceTheOldProcessIsGoneInASessionOfItsOwn) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString bundle = folder.filePath("Odd $(touch pwned) 'name'; \"x\".app");
    ASSERT_TRUE(QDir().mkpath(bundle + "/Contents/bin"));
    QFile file(bundle + "/Contents/bin/tavro");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(program);
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcess old;
    old.start("sleep", {"infinity"});
    ASSERT_TRUE(old.waitForStarted());
    ASSERT_TRUE(Relauncher::start(bundle, old.processId()));
    // Quitting ends the groups of the program's children; the relauncher
    // is not one of them.
    platform::endAllGroups();

    const QString started = folder.filePath("started");
    EXPECT_FALSE(QFileInfo::exists(started));
    old.kill();
    ASSERT_TRUE(old.waitForFinished());
    ASSERT_TRUE(testsupport::runUntil([&] { return QFileInfo::exists(started); }));

    QFile report(started);
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(report.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], lines[1]) << "the program leads a session of its own";
    EXPECT_EQ(lines[2], "/dev/null");
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("pwned")));
    EXPECT_FALSE(QFileInfo::exists("pwned"));
}

TEST(Relauncher, HandsThePathAndProcessAsArgumentsNotAsScript) {
    const QString bundle = "/home/me/.local/share/Tavro $(x).app";
    const QStringList arguments = Relauncher::arguments(bundle, 4242);
    ASSERT_EQ(arguments.size(), 4);
    EXPECT_EQ(arguments[0], "-c");
    EXPECT_FALSE(arguments[1].contains(bundle));
    EXPECT_TRUE(arguments[1].endsWith("exec setsid \"$0/Contents/bin/tavro\" </dev/null >/dev/null 2>&1"));
    EXPECT_EQ(arguments[2], bundle);
    EXPECT_EQ(arguments[3], "4242");
}

// A quit that is held up (here: a main thread that never returns) ends all
// the same, 8 s after the fallback was armed, with status 0 and the log
// written out.
TEST(Relauncher, TheExitFallbackEndsAHeldUpProcessAfterEightSeconds) {
    QTemporaryDir folder;
    QProcess held;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TAVRO_FALLBACK_LOG", folder.filePath("app.log"));
    held.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    held.start(QCoreApplication::applicationFilePath(),
               {"--gtest_also_run_disabled_tests", "--gtest_filter=Relauncher.DISABLED_HoldsUpItsQuit"});
    ASSERT_TRUE(held.waitForFinished(60'000));
    EXPECT_GE(timer.elapsed(), 8'000);
    EXPECT_EQ(held.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(held.exitCode(), 0) << held.readAll().toStdString();
    QFile log(folder.filePath("app.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("quitting, held up"));
}

TEST(Relauncher, DISABLED_HoldsUpItsQuit) {
    AppLog::useFile(qEnvironmentVariable("TAVRO_FALLBACK_LOG"));
    Relauncher::armExitFallback();
    AppLog::info("quitting, held up");
    std::this_thread::sleep_for(std::chrono::seconds(50));
    FAIL() << "the fallback did not end the process";
}

}  // namespace
