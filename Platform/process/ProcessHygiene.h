#pragma once

class QCoreApplication;

namespace platform {

// Process-wide settings every entry point makes before anything else runs:
// writing to a child that has gone away must fail with an error, not kill us.
void installProcessHygiene();

// SIGINT and SIGTERM ask the application to quit through its event loop
// (exit code 0), so a terminal's Ctrl+C or a session logout end cleanly.
void quitOnTerminationSignals(QCoreApplication& application);

}  // namespace platform
