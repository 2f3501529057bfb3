#include "Cuewell/ai/LoginEnvironment.h"

#include "Cuewell/ai/LoginShell.h"

#include <QCoreApplication>
#include <QCoro/QCoroSignal>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>

namespace {

QMutex learnedLock;
std::optional<QString> learnedPath;
// The one shell run of this program, owned by the application object so it
// ends with the program if it is still running then.
QPointer<LoginShell> running;

std::optional<QString> known() {
    QMutexLocker locker(&learnedLock);
    return learnedPath;
}

}  // namespace

void LoginEnvironment::start() {
    if (known() || running) {
        return;
    }
    const QProcessEnvironment own = QProcessEnvironment::systemEnvironment();
    auto* shell = new LoginShell(LoginShell::userShell(own), own, QCoreApplication::instance());
    running = shell;
    QObject::connect(shell, &LoginShell::learned, shell, [shell](const QString& path) {
        {
            QMutexLocker locker(&learnedLock);
            learnedPath = path;
        }
        shell->deleteLater();
    });
    shell->run();
}

QCoro::Task<QString> LoginEnvironment::ready() {
    start();
    if (const auto path = known()) {
        co_return *path;
    }
    QPointer<LoginShell> shell = running;
    if (shell) {
        // learned is emitted exactly once, before the shell is deleted.
        co_await qCoro(shell.data(), &LoginShell::learned);
    }
    co_return path();
}

bool LoginEnvironment::learned() { return known().has_value(); }

QString LoginEnvironment::path() {
    if (const auto path = known()) {
        return *path;
    }
    return LoginShell::fallback(QProcessEnvironment::systemEnvironment());
}
