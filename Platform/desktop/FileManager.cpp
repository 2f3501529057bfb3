#include "Platform/desktop/FileManager.h"

#include <QCoro/QCoroSignal>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QFileInfo>

#include <memory>

namespace platform {

QCoro::Task<FileManager::Revealed> FileManager::reveal(QString path, std::function<bool(const QUrl&)> openFolder) {
    const QFileInfo file(path);
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(file.absoluteFilePath()).toString(QUrl::FullyEncoded)} << QString();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        // Asked without blocking: a file manager that starts on demand may
        // take a moment to answer.
        auto watcher = std::make_unique<QDBusPendingCallWatcher>(bus.asyncCall(call));
        if (!watcher->isFinished()) {
            co_await qCoro(watcher.get(), &QDBusPendingCallWatcher::finished);
        }
        if (!watcher->isError()) {
            co_return Revealed::selected;
        }
    }
    if (openFolder && openFolder(QUrl::fromLocalFile(file.absolutePath()))) {
        co_return Revealed::folderOpened;
    }
    co_return Revealed::failed;
}

}  // namespace platform
