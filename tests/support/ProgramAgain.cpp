/*
 * Starts the running test executable a second time as a child process and collects its exit and
 * its merged output.
 */
#include "support/ProgramAgain.h"

#include "support/EventLoop.h"

#include <QCoreApplication>
#include <QProcessEnvironment>

namespace testsupport {

ProgramRun runAgainInThisHome(const QString& filter, std::chrono::milliseconds deadline) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TAVRO_TEST_HOME"), qEnvironmentVariable("HOME"));
    environment.remove(QStringLiteral("GTEST_FILTER"));
    // Inherited, this would have the child write its report where the parent's belongs.
    environment.remove(QStringLiteral("GTEST_OUTPUT"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=") + filter});
    ProgramRun run;
    // Past the deadline, `status` and `code` keep their defaults, `said` holds the output so far,
    // and the QProcess destructor kills the child on return.
    run.ended = runUntil([&] { return program.state() == QProcess::NotRunning; }, deadline);
    run.said = program.readAll();
    if (run.ended) {
        run.status = program.exitStatus();
        run.code = program.exitCode();
    }
    return run;
}

}  // namespace testsupport
