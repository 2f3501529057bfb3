/*
 * Hands the restart to a detached shell that outlives this process, with a timed exit in case this
 * process does not end by itself.
 */
#include "Cuewell/updater/Relauncher.h"

#include "Platform/log/AppLog.h"

#include <QProcess>

#include <cstdlib>
#include <thread>

QString Relauncher::script() {
    // kill -0 sends no signal and only asks whether the process exists. After the 200th round the
    // program is started even if the old process is still there.
    return QStringLiteral(
        "n=0; while kill -0 \"$1\" 2>/dev/null && [ $n -lt 200 ]; do sleep 0.2; n=$((n+1)); done; sleep 0.3; "
        "exec setsid \"$0/Contents/bin/tavro\" </dev/null >/dev/null 2>&1");
}

QStringList Relauncher::arguments(const QString& bundle, qint64 pid) {
    return {QStringLiteral("-c"), script(), bundle, QString::number(pid)};
}

bool Relauncher::start(const QString& bundle, qint64 pid) {
    QProcess shell;
    shell.setProgram(QStringLiteral("/bin/sh"));
    shell.setArguments(arguments(bundle, pid));
    shell.setStandardInputFile(QProcess::nullDevice());
    shell.setStandardOutputFile(QProcess::nullDevice());
    shell.setStandardErrorFile(QProcess::nullDevice());
    return shell.startDetached();
}

void Relauncher::armExitFallback() {
    std::thread([] {
        std::this_thread::sleep_for(exitFallback);
        AppLog::flush();
        // _Exit runs no destructors or exit handlers, so none can hold the process up; that is
        // also why the log is flushed before it.
        std::_Exit(0);
    }).detach();
}
