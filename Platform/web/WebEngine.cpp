#include "Platform/web/WebEngine.h"

#include <QtWebEngineQuick/qtwebenginequickglobal.h>

namespace platform {

namespace {

bool engineStarted = false;

}  // namespace

QByteArray WebEngine::chromiumFlags(const QByteArray& given) {
    const QByteArray flag(webRtcFlag);
    if (given.split(' ').contains(flag)) {
        return given;
    }
    return given.trimmed().isEmpty() ? flag : given.trimmed() + ' ' + flag;
}

void WebEngine::initialize() {
    if (engineStarted) {
        return;
    }
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", chromiumFlags(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS")));
    QtWebEngineQuick::initialize();
    engineStarted = true;
}

bool WebEngine::started() {
    return engineStarted;
}

}  // namespace platform
