#include "Cuewell/works/SystemTool.h"

#include "Platform/process/ChildProcess.h"

#include <QProcess>
#include <QProcessEnvironment>

SystemTool::Output SystemTool::run(const QString& program, const QStringList& arguments,
                                   std::chrono::milliseconds timeLimit) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // Debian's unzip writes "#Uxxxx" escapes for names outside ASCII unless
    // the locale is UTF-8; C.UTF-8 is the one such locale always present.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    platform::startInOwnGroup(process);

    process.start();
    if (!process.waitForStarted()) {
        return {};
    }
    // Waiting for the end reads standard output to its end on the way.
    if (!process.waitForFinished(static_cast<int>(timeLimit.count()))) {
        platform::endNow(process);
        return {.code = -1, .said = {}, .timedOut = true};
    }
    Output output;
    output.said = process.readAllStandardOutput();
    output.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return output;
}
