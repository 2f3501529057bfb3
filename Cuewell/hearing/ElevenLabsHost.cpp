#include "Cuewell/hearing/ElevenLabsHost.h"

#include <mutex>

namespace {

std::mutex hostLock;
QUrl& storedBase() {
    static QUrl base(QStringLiteral("https://api.elevenlabs.io"));
    return base;
}

}  // namespace

QUrl ElevenLabsHost::base() {
    std::lock_guard guard(hostLock);
    return storedBase();
}

void ElevenLabsHost::setBase(const QUrl& base) {
    std::lock_guard guard(hostLock);
    storedBase() = base.isValid() ? base : QUrl(QStringLiteral("https://api.elevenlabs.io"));
}

QUrl ElevenLabsHost::address(const QString& path, bool webSocket) {
    QUrl url = base();
    if (webSocket) {
        url.setScheme(url.scheme() == QLatin1String("http") ? QStringLiteral("ws") : QStringLiteral("wss"));
    }
    url.setPath(path);
    return url;
}
