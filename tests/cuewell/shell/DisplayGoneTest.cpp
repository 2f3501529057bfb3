// The program's X server goes away under it (the desktop session ends, a
// virtual display is stopped): the program says so in its log and on the
// terminal and quits with code 1, instead of crashing in its exit.

#include "fakes/statusnotifier/FakeStatusNotifierWatcher.h"
#include "support/EventLoop.h"
#include "support/TempHome.h"
#include "support/XServer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

TEST(DisplayGone, TheProgramQuitsWithALogLineWhenItsXServerIsKilled) {
    const testsupport::TempHome home;
    fakes::FakeStatusNotifierWatcher watcher;
    ASSERT_TRUE(watcher.isServing()) << "the test run's session bus is needed";
    testsupport::XServer display;
    ASSERT_EQ(display.start("1280x800x24"), "");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromStdString(display.display()));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // The program keeps its log, as for a user, and draws as for a user.
    environment.remove(QStringLiteral("TAVRO_UNDER_TEST"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProgram(QStringLiteral(TAVRO_BINARY));
    program.start();
    ASSERT_TRUE(program.waitForStarted());
    // The tray item is in the tray once the program has started and opened
    // its first window (the setup, in a fresh home).
    ASSERT_TRUE(testsupport::runUntil([&] { return !watcher.registeredItems().isEmpty(); }, testsupport::realWork))
        << program.readAllStandardError().constData() << "\nthe X server said: " << display.said();

    display.kill();
    ASSERT_TRUE(testsupport::runUntil([&] { return program.state() == QProcess::NotRunning; }, testsupport::realWork));
    const QByteArray said = program.readAllStandardError();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << said.constData();
    EXPECT_EQ(program.exitCode(), 1) << said.constData();
    const QByteArray line = "The display went away (its X server ended), so Tavro quits.";
    EXPECT_TRUE(said.contains(line)) << said.constData();
    QFile log(QDir(qEnvironmentVariable("XDG_STATE_HOME")).filePath(QStringLiteral("Tavro dev/app.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains(line));
}

}  // namespace
