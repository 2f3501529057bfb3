#include "Cuewell/ai/LoginEnvironment.h"

#include "Cuewell/ai/LoginShell.h"

#include <QCoreApplication>
#include <QCoro/QCoroFuture>
#include <QFuture>
#include <QMutex>
#include <QMutexLocker>
#include <QPromise>
#include <QThread>

namespace {

QMutex learnedLock;
std::optional<QString> learnedPath;
// Settled once the one shell run of this program has answered.
std::shared_ptr<QPromise<QString>> answer;

std::optional<QString> known() {
    QMutexLocker locker(&learnedLock);
    return learnedPath;
}

}  // namespace

void LoginEnvironment::start() {
    if (answer) {
        return;
    }
    answer = std::make_shared<QPromise<QString>>();
    answer->start();
    const QProcessEnvironment own = QProcessEnvironment::systemEnvironment();
    // Owned by the application object, so a shell still running when the
    // program ends is ended with it.
    auto* shell = new LoginShell(LoginShell::userShell(own), own, QCoreApplication::instance());
    QObject::connect(shell, &LoginShell::learned, shell, [shell, promise = answer](const QString& path) {
        {
            QMutexLocker locker(&learnedLock);
            learnedPath = path;
        }
        promise->addResult(path);
        promise->finish();
        shell->deleteLater();
    });
    shell->run();
}

QCoro::Task<QString> LoginEnvironment::ready() {
    start();
    if (const auto path = known()) {
        co_return *path;
    }
    const QFuture<QString> learned = answer->future();
    co_return co_await learned;
}

bool LoginEnvironment::learned() {
    return known().has_value();
}

QString LoginEnvironment::path() {
    if (const auto path = known()) {
        return *path;
    }
    // The first reader on the GUI thread starts the learning, so later
    // readers get the login path even if nobody started it earlier.
    const QCoreApplication* application = QCoreApplication::instance();
    if (application && application->thread() == QThread::currentThread()) {
        start();
    }
    return LoginShell::fallback(QProcessEnvironment::systemEnvironment());
}
