#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

#include <chrono>

namespace testsupport {

// How a run of this test program, started again by one of its tests, ended.
struct ProgramRun {
    bool ended = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    // What it printed, its errors among it.
    QByteArray said;
};

// Runs this test program again for the tests the filter picks, disabled
// ones too, in this program's home (see TempHome), as the product is
// started again after it quit; waits for it to end, up to the deadline.
ProgramRun runAgainInThisHome(const QString& filter, std::chrono::milliseconds deadline);

}  // namespace testsupport
