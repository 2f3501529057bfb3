// The X server goes away under a program that changed a setting in the same
// turn of the event loop: the program ends at once (see DisplaySession), and
// the setting, which was still waiting for the turn's write, is in its file.

#include "Platform/app/DisplaySession.h"
#include "Platform/defaults/Defaults.h"
#include "support/EventLoop.h"
#include "support/XServer.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

const QString lastWordsKey = QStringLiteral("prompter.lastWords");

QByteArray fileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Run by the test below in a program of its own, in the home of the program
// that starts it, on an X server that program kills once the value is set.
TEST(DisplayGoneChild, DISABLED_SetsAValueAsItsDisplayGoes) {
    platform::DisplaySession::quitWhenDisplayGoes([] { platform::Defaults::standard().flush(); });
    platform::Defaults::standard().set(lastWordsKey, QStringLiteral("set as the display went"));
    std::printf("set\n");
    std::fflush(stdout);
    // The loop turns without its timers, as a turn in which Qt meets the
    // broken connection before the write's timer: the program ends from the
    // message Qt gives then.
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers | QEventLoop::WaitForMoreEvents);
    }
}

TEST(DisplayGone, ASettingChangedInTheLastTurnIsInTheFile) {
    testsupport::XServer display;
    ASSERT_EQ(display.start("640x480x24"), "");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TAVRO_TEST_HOME"), qEnvironmentVariable("HOME"));
    environment.insert(QStringLiteral("DISPLAY"), QString::fromStdString(display.display()));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    for (const QString name : {"TAVRO_OWN_DISPLAY", "GTEST_FILTER", "GTEST_OUTPUT"}) {
        environment.remove(name);
    }
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_also_run_disabled_tests"),
                                                          QStringLiteral("--gtest_filter=DisplayGoneChild.*")});
    QByteArray said;
    const auto hear = [&] {
        said += child.readAllStandardOutput() + child.readAllStandardError();
        return said;
    };
    ASSERT_TRUE(testsupport::runUntil([&] { return hear().contains("set\n") || child.state() == QProcess::NotRunning; },
                                      testsupport::realWork));
    ASSERT_EQ(child.state(), QProcess::Running) << said.constData();

    display.kill();
    ASSERT_TRUE(testsupport::runUntil([&] { return child.state() == QProcess::NotRunning; }, testsupport::realWork));
    hear();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << said.constData();
    EXPECT_EQ(child.exitCode(), 1) << said.constData();
    EXPECT_TRUE(said.contains("The display went away (its X server ended), so Tavro quits.")) << said.constData();
    EXPECT_TRUE(
        fileText(platform::Defaults::standard().filePath()).contains("prompter.lastWords=set as the display went\n"))
        << fileText(platform::Defaults::standard().filePath()).constData();
}
