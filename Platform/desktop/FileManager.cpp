/*
 * Shows a file in the user's file manager and finds out which application handles folders, both as
 * coroutines that await their answers. reveal() tries the session bus first and falls back on the
 * caller's openFolder, and its result tells which of the two worked. folderHandler() runs a
 * command line tool and gives an empty string at whichever step fails.
 */
#include "Platform/desktop/FileManager.h"

#include <QCoro/QCoroProcess>
#include <QCoro/QCoroSignal>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <memory>

namespace platform {

namespace {

// How long the desktop's tool may take to name the folders' application.
constexpr int handlerAnswerLimitMs = 5000;

}  // namespace

// Both parameters are taken by value, so they live in the coroutine's frame and are still valid
// after the wait for the bus, when openFolder may be called.
QCoro::Task<FileManager::Revealed> FileManager::reveal(QString path, std::function<bool(const QUrl&)> openFolder) {
    const QFileInfo file(path);
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    // ShowItems takes URIs, not paths. The path is made absolute first, as a file URI has no
    // working directory to start from; full encoding turns a space in a name into %20.
    call << QStringList{QUrl::fromLocalFile(file.absoluteFilePath()).toString(QUrl::FullyEncoded)} << QString();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        // Asked without blocking: a file manager that starts on demand may
        // take a moment to answer.
        auto watcher = std::make_unique<QDBusPendingCallWatcher>(bus.asyncCall(call));
        if (!watcher->isFinished()) {
            co_await qCoro(watcher.get(), &QDBusPendingCallWatcher::finished);
        }
        // An error reply, such as no service having the name or a call that timed out, leads on to
        // the folder below.
        if (!watcher->isError()) {
            co_return Revealed::selected;
        }
    }
    // absolutePath() leaves out the file's name: for /tmp/a/x.txt the folder is /tmp/a. An empty
    // openFolder counts as a failure.
    if (openFolder && openFolder(QUrl::fromLocalFile(file.absolutePath()))) {
        co_return Revealed::folderOpened;
    }
    co_return Revealed::failed;
}

QCoro::Task<QString> FileManager::folderHandler() {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (tool.isEmpty()) {
        co_return QString();
    }
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    // Named before the co_await: the compiler cannot build a list made
    // inside a co_await expression.
    const QStringList question{QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("inode/directory")};
    auto asked = qCoro(process);
    if (!co_await asked.start(tool, question, QIODevice::ReadOnly)) {
        co_return QString();
    }
    if (!co_await asked.waitForFinished(handlerAnswerLimitMs)) {
        // The process object lives in this frame, so the tool is ended and waited for before
        // co_return destroys the object.
        process.kill();
        process.waitForFinished();
        co_return QString();
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        co_return QString();
    }
    const QString entry = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    // The tool prints the name of a desktop entry and a line break; without trimmed() the lookup
    // would search for a name that includes the break. A name with no entry in the application
    // directories counts as no handler.
    if (entry.isEmpty() || QStandardPaths::locate(QStandardPaths::ApplicationsLocation, entry).isEmpty()) {
        co_return QString();
    }
    co_return entry;
}

}  // namespace platform
