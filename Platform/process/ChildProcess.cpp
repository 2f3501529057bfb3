#include "Platform/process/ChildProcess.h"

#include <QPointer>
#include <QProcess>

#include <csignal>
#include <unistd.h>

namespace platform {

void startInOwnGroup(QProcess& process) {
    process.setChildProcessModifier([] { ::setsid(); });
}

void signalGroup(const QProcess& process, int signalNumber) {
    const qint64 leader = process.processId();
    if (process.state() == QProcess::NotRunning || leader <= 0) {
        return;
    }
    // A child that did not lead its own group gets the signal alone.
    if (::getpgid(static_cast<pid_t>(leader)) == static_cast<pid_t>(leader)) {
        ::kill(-static_cast<pid_t>(leader), signalNumber);
    } else {
        ::kill(static_cast<pid_t>(leader), signalNumber);
    }
}

void endAfterGrace(QProcess& process, Milliseconds grace) {
    if (process.state() == QProcess::NotRunning) {
        return;
    }
    signalGroup(process, SIGTERM);
    QPointer<QProcess> guard(&process);
    Clock::shared().after(grace, &process, [guard] {
        if (guard) {
            signalGroup(*guard, SIGKILL);
        }
    });
}

void endNow(QProcess& process) {
    if (process.state() == QProcess::NotRunning) {
        return;
    }
    signalGroup(process, SIGKILL);
    process.waitForFinished(1000);
}

}  // namespace platform
