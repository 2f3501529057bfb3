/*
 * Takes the tray watcher's name on the session bus and answers registrations from a plain list, so
 * a test can see which tray items announced themselves.
 */
#include "fakes/statusnotifier/FakeStatusNotifierWatcher.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>

namespace fakes {
namespace {

const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");

}  // namespace

FakeStatusNotifierWatcher::FakeStatusNotifierWatcher(QObject* parent) : QObject(parent) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The object is exported before the name is claimed, so whoever sees the name appear can
    // already call it. The first step that fails skips the rest and leaves serving_ false.
    serving_ = bus.isConnected() &&
               bus.registerObject(watcherPath, this,
                                  QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties |
                                      QDBusConnection::ExportAllSignals) &&
               bus.registerService(watcherService);
}

FakeStatusNotifierWatcher::~FakeStatusNotifierWatcher() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(watcherService);
    bus.unregisterObject(watcherPath);
}

void FakeStatusNotifierWatcher::RegisterStatusNotifierItem(const QString& service) {
    // A service that registers twice keeps one entry and is announced once.
    if (!items_.contains(service)) {
        items_ << service;
        emit StatusNotifierItemRegistered(service);
    }
}

void FakeStatusNotifierWatcher::RegisterStatusNotifierHost(const QString&) {
    emit StatusNotifierHostRegistered();
}

}  // namespace fakes
