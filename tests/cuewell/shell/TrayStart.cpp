/*
 * Starts the program under test and reports success once the fake tray host lists an item, or else
 * a failure naming the step that stopped.
 */
#include "TrayStart.h"

#include "support/EventLoop.h"

#include <QProcessEnvironment>

namespace traystart {

::testing::AssertionResult startInTray(QProcess& program, const fakes::FakeStatusNotifierWatcher& watcher) {
    // Setting an environment replaces the inherited one, so it starts from the test run's own.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    program.setProcessEnvironment(environment);
    program.setProgram(QStringLiteral(TAVRO_BINARY));
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start();
    if (!program.waitForStarted()) {
        return ::testing::AssertionFailure() << "the program did not start: " << program.errorString().toStdString();
    }
    // Expects a watcher without items; an earlier one would end this wait at once.
    if (!testsupport::runUntil([&] { return !watcher.registeredItems().isEmpty(); })) {
        return ::testing::AssertionFailure() << "the tray item never registered with the tray host";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace traystart
