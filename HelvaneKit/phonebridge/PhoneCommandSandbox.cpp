/*
 * Turns a phone's shell command into a bubblewrap call and tells whether bubblewrap can run here
 * at all. wrap asks available first, which runs /bin/true once in a sandbox and keeps the answer
 * in works_. Both build their arguments from planFor, so the probe tries the same kind of plan as
 * a real command, with no writable folders and no private folder.
 */
#include "HelvaneKit/phonebridge/PhoneCommandSandbox.h"

#include "Platform/process/Sandbox.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

constexpr int probeMilliseconds = 10000;

platform::Sandbox::Plan planFor(const QString& folder, const QString& privateFolder, const QString& home,
                                const QStringList& roots) {
    platform::Sandbox::Plan plan;
    plan.home = home;
    plan.runtimeFolder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    plan.writable = roots;
    plan.workingFolder = folder;
    plan.isolated = true;
    plan.temporaryFolder = privateFolder;
    return plan;
}

}  // namespace

PhoneCommandSandbox::PhoneCommandSandbox() : PhoneCommandSandbox(platform::Sandbox::program()) {}

PhoneCommandSandbox::PhoneCommandSandbox(std::optional<QString> bubblewrap) {
    // A relative path is dropped, which leaves bubblewrap_ empty; available then answers false
    // without starting a process.
    if (bubblewrap && QFileInfo(*bubblewrap).isAbsolute()) {
        bubblewrap_ = QFileInfo(*bubblewrap).absoluteFilePath();
    }
}

bool PhoneCommandSandbox::available() {
    if (!works_) {
        // Set ahead of the probe so that works_ holds a value on both paths, as the return
        // dereferences it.
        works_ = false;
        if (bubblewrap_) {
            const QString root = QDir::homePath();
            QProcess probe;
            probe.setProcessEnvironment(QProcessEnvironment());
            probe.setStandardInputFile(QProcess::nullDevice());
            probe.start(*bubblewrap_,
                        platform::Sandbox::arguments(planFor(root, {}, root, {}), QStringLiteral("/bin/true"), {}));
            // Blocks the calling thread for up to ten seconds. A probe that fails to start, is
            // still running by then, dies from a signal or exits nonzero counts as not working.
            works_ = probe.waitForFinished(probeMilliseconds) && probe.exitStatus() == QProcess::NormalExit &&
                     probe.exitCode() == 0;
            // A probe that outlasted the wait is killed and waited for here, before the QProcess
            // goes out of scope.
            if (probe.state() != QProcess::NotRunning) {
                probe.kill();
                probe.waitForFinished();
            }
        }
    }
    return *works_;
}

std::optional<PhoneBridgeCore::WrappedCommand> PhoneCommandSandbox::wrap(const QString& folder,
                                                                         const QString& privateFolder,
                                                                         const QString& command, const QString& home,
                                                                         const QStringList& roots) {
    if (!available()) {
        return std::nullopt;
    }
    // bubblewrap_ holds a value here, since available is true only with one. The command is a
    // single argument after -c, so its quotes, pipes and spaces need no escaping.
    return PhoneBridgeCore::WrappedCommand{
        *bubblewrap_, platform::Sandbox::arguments(planFor(folder, privateFolder, home, roots),
                                                   QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command})};
}

QMap<QString, QString> PhoneCommandSandbox::environment(const QString& home) {
    return {
        {QStringLiteral("PATH"), QStringLiteral("/usr/local/bin:/usr/bin:/bin")},
        {QStringLiteral("HOME"), home},
        {QStringLiteral("LANG"), QStringLiteral("C.UTF-8")},
        {QStringLiteral("TMPDIR"), QStringLiteral("/tmp")},
    };
}
