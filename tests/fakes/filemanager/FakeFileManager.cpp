/*
 * Serves both show methods on a private session-bus connection and adds each call's URIs to
 * `shown` as one entry, whichever method it came through.
 */
#include "fakes/filemanager/FakeFileManager.h"

namespace fakes {
namespace {

const QString service = QStringLiteral("org.freedesktop.FileManager1");
const QString path = QStringLiteral("/org/freedesktop/FileManager1");
const QString connectionName = QStringLiteral("tavro-fake-file-manager");

}  // namespace

FakeFileManager::FakeFileManager(QObject* parent)
    : QObject(parent), bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName)) {
    // The object goes up before the name, so a caller that sees the name finds the object; a
    // failed step skips the later ones.
    serving_ = bus_.isConnected() && bus_.registerObject(path, this, QDBusConnection::ExportAllSlots) &&
               bus_.registerService(service);
}

FakeFileManager::~FakeFileManager() {
    bus_.unregisterService(service);
    bus_.unregisterObject(path);
    QDBusConnection::disconnectFromBus(connectionName);
}

void FakeFileManager::ShowItems(const QStringList& uris, const QString&) {
    shown.append(uris);
}

void FakeFileManager::ShowFolders(const QStringList& uris, const QString&) {
    shown.append(uris);
}

}  // namespace fakes
