#pragma once

#include "fakes/statusnotifier/FakeStatusNotifierWatcher.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace traystart {

// Starts the real program on the test run's display and session bus, its
// errors on the test's, and waits until its tray item has registered with
// the tray host. Its windows draw without OpenGL: Mesa's driver, unloaded
// at exit, would leave allocations the leak check cannot name.
::testing::AssertionResult startInTray(QProcess& program, const fakes::FakeStatusNotifierWatcher& watcher);

}  // namespace traystart
