// The real program, started as a child process on the test run's display
// and session bus, in a home where its settings file cannot be written (a
// folder stands in its place, which stops root too): its tray menu says so,
// with the file and why, and no longer once a write works again, which
// stores what the program set meanwhile.

#include "Cuewell/shell/Brand.h"
#include "TrayStart.h"
#include "fakes/statusnotifier/FakeStatusNotifierWatcher.h"
#include "fakes/statusnotifier/TrayMenu.h"
#include "support/EventLoop.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

const QString notSavedStart = QStringLiteral("Tavro couldn't save its settings");

// The tray menu's line that says the settings are not saved, as the tray
// host reads it; empty when there is none.
QString notSavedLine(fakes::TrayMenu& menu) {
    for (const QString& label : menu.labels().keys()) {
        if (label.startsWith(notSavedStart)) {
            return label;
        }
    }
    return {};
}

QByteArray fileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(SettingsNotSaved, TheTrayMenuSaysSoUntilAWriteWorks) {
    const testsupport::TempHome home;
    fakes::FakeStatusNotifierWatcher watcher;
    ASSERT_TRUE(watcher.isServing()) << "the test run's session bus is needed";
    const QString file = QDir(qEnvironmentVariable("XDG_CONFIG_HOME"))
                             .filePath(Brand::folder() + u'/' + Brand::folder() + QStringLiteral(".conf"));
    ASSERT_TRUE(QDir().mkpath(file));

    QProcess program;
    ASSERT_TRUE(traystart::startInTray(program, watcher));
    fakes::TrayMenu menu(watcher.registeredItems().constFirst());

    // The launch stores its first settings, which do not reach the file.
    QString line;
    ASSERT_TRUE(testsupport::runUntil(
        [&] {
            line = notSavedLine(menu);
            return !line.isEmpty();
        },
        testsupport::realWork))
        << qPrintable(menu.failure());
    EXPECT_EQ(line, notSavedStart + QStringLiteral(" to ~/.config/") + Brand::folder() + u'/' + Brand::folder() +
                        QStringLiteral(".conf (Is a directory); changes last only until it quits."));
    EXPECT_FALSE(QFileInfo(file).isFile());

    // "Work…" makes the first work, a change the program saves with the
    // rest once the folder is gone.
    ASSERT_TRUE(QDir().rmdir(file));
    ASSERT_TRUE(menu.click(QStringLiteral("Work…"))) << qPrintable(menu.failure());
    ASSERT_TRUE(testsupport::runUntil([&] { return QFileInfo(file).isFile(); }, testsupport::realWork));
    EXPECT_TRUE(notSavedLine(menu).isEmpty()) << qPrintable(menu.failure());
    const QByteArray text = fileText(file);
    EXPECT_TRUE(text.contains("cuewell.works=")) << text.constData();
    EXPECT_TRUE(text.contains("prompter.model=")) << "set at the launch: " << text.constData();

    program.terminate();
    ASSERT_TRUE(testsupport::runUntil([&] { return program.state() == QProcess::NotRunning; }));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

}  // namespace
