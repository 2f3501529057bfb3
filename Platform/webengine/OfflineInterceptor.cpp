/*
 * Blocks each request whose scheme is not about, data or blob, and reports the refused address so
 * that the host can tell what a page tried to reach.
 */
#include "Platform/webengine/OfflineInterceptor.h"

#include <QWebEngineUrlRequestInfo>

namespace platform {

bool OfflineInterceptor::allows(const QUrl& address) {
    const QString scheme = address.scheme();
    return scheme == QLatin1String("about") || scheme == QLatin1String("data") || scheme == QLatin1String("blob");
}

void OfflineInterceptor::interceptRequest(QWebEngineUrlRequestInfo& info) {
    if (allows(info.requestUrl())) {
        return;
    }
    info.block(true);
    emit refused(info.requestUrl());
}

}  // namespace platform
