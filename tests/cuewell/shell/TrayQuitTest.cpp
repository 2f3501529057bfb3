// The real program, started as a child process on the test run's display
// and session bus: its tray item reaches the desktop's tray host with the
// status menu's items, choosing "Quit Tavro" (or SIGTERM) ends it with
// code 0, and a second start asks the running one to open and ends with 0
// (a start of the built-in harness does not).

#include "TrayStart.h"
#include "fakes/statusnotifier/FakeStatusNotifierWatcher.h"
#include "fakes/statusnotifier/TrayMenu.h"
#include "support/EventLoop.h"

#include <QMap>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>

namespace {

class TrayProgram : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(watcher.isServing()) << "the test run's session bus is needed";
        ASSERT_TRUE(traystart::startInTray(program, watcher));
    }
    void TearDown() override {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
    }
    // The menu's labels and ids as the tray host reads them after telling
    // the program the menu is about to open.
    QMap<QString, int> menuLabels() {
        menu.emplace(watcher.registeredItems().constFirst());
        const QMap<QString, int> labels = menu->labels();
        EXPECT_TRUE(menu->failure().isEmpty()) << qPrintable(menu->failure());
        return labels;
    }
    bool exitsCleanly() {
        testsupport::runUntil([&] { return program.state() == QProcess::NotRunning; });
        return program.state() == QProcess::NotRunning && program.exitStatus() == QProcess::NormalExit &&
               program.exitCode() == 0;
    }

    fakes::FakeStatusNotifierWatcher watcher;
    QProcess program;
    std::optional<fakes::TrayMenu> menu;
};

}  // namespace

TEST_F(TrayProgram, TheTrayMenuOffersTheStatusMenuOfAFirstStart) {
    const QMap<QString, int> labels = menuLabels();
    for (const QString title :
         {"Open Prompter", "Finish Setup…", "Settings…", "What It Can Do", "Work…", "Quit Tavro"}) {
        EXPECT_TRUE(labels.contains(title))
            << qPrintable(title) << " missing; menu items: " << labels.keys().join(u", ").toStdString();
    }
}

TEST_F(TrayProgram, QuitInTheTrayMenuEndsTheProgramWithCodeZero) {
    const QMap<QString, int> labels = menuLabels();
    ASSERT_TRUE(labels.contains(QStringLiteral("Quit Tavro")))
        << "menu items: " << labels.keys().join(u", ").toStdString();
    ASSERT_TRUE(menu->click(QStringLiteral("Quit Tavro"))) << qPrintable(menu->failure());
    EXPECT_TRUE(exitsCleanly());
}

TEST_F(TrayProgram, ASecondStartAsksTheFirstToOpenAndEndsWithCodeZero) {
    QProcess second;
    second.setProgram(QStringLiteral(TAVRO_BINARY));
    second.start();
    ASSERT_TRUE(second.waitForStarted());
    ASSERT_TRUE(testsupport::runUntil([&] { return second.state() == QProcess::NotRunning; }))
        << "the second start kept running";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(second.readAllStandardError().contains("already running"));
    EXPECT_EQ(program.state(), QProcess::Running) << "the first start goes on";
    EXPECT_EQ(watcher.registeredItems().size(), 1) << "only one tray item";
}

TEST_F(TrayProgram, AHarnessStartNeverAsksTheRunningOneToOpen) {
    QProcess harness;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CUEWELL_INTRO"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    harness.setProcessEnvironment(environment);
    harness.setProgram(QStringLiteral(TAVRO_BINARY));
    harness.start();
    ASSERT_TRUE(harness.waitForStarted());
    ASSERT_TRUE(testsupport::runUntil([&] { return harness.state() == QProcess::NotRunning; }))
        << "the harness start kept running";
    EXPECT_EQ(harness.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(harness.exitCode(), 2);
    const QByteArray said = harness.readAllStandardError();
    EXPECT_TRUE(said.contains("Tavro: CUEWELL_INTRO is not part of this build.")) << said.constData();
    EXPECT_FALSE(said.contains("already running")) << said.constData();
    EXPECT_EQ(program.state(), QProcess::Running) << "the first start goes on";
    EXPECT_EQ(watcher.registeredItems().size(), 1) << "only one tray item";
}

TEST_F(TrayProgram, TerminationSignalQuitsCleanly) {
    program.terminate();
    EXPECT_TRUE(exitsCleanly());
}
