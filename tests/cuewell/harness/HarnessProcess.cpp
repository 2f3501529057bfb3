#include "HarnessProcess.h"

#include "support/EventLoop.h"

#include <QProcessEnvironment>

namespace harnesstests {

QStringList Ran::lines() const {
    return QString::fromUtf8(out).split(u'\n', Qt::SkipEmptyParts);
}

Ran runProgram(const QList<std::pair<QString, QString>>& variables, const QString& tools,
               std::chrono::milliseconds limit) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* gone : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "TAVRO_CLAUDE_BASE_URL",
                             "TAVRO_OPENAI_BASE_URL", "TAVRO_GEMINI_BASE_URL"}) {
        environment.remove(QString::fromLatin1(gone));
    }
    // The search path is the test's own: no login shell's path replaces it.
    environment.insert(QStringLiteral("SHELL"), QStringLiteral("/bin/false"));
    const QString path = QStringLiteral("/usr/bin:/bin");
    environment.insert(QStringLiteral("PATH"), tools.isEmpty() ? path : tools + u':' + path);
    for (const auto& [name, value] : variables) {
        environment.insert(name, value);
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TAVRO_BINARY), {});
    Ran ran;
    if (!program.waitForStarted()) {
        return ran;
    }
    ran.finished = testsupport::runUntil([&] { return program.state() == QProcess::NotRunning; }, limit);
    if (!ran.finished) {
        program.kill();
        program.waitForFinished();
    }
    ran.code = program.exitCode();
    ran.status = program.exitStatus();
    ran.out = program.readAllStandardOutput();
    ran.err = program.readAllStandardError();
    return ran;
}

}  // namespace harnesstests
