/*
 * Blocks each request whose scheme is not in a short list of web and in-page schemes; unlike the
 * offline interceptor, it does so without a signal.
 */
#include "Platform/webengine/PreviewInterceptor.h"

#include <QWebEngineUrlRequestInfo>

#include <array>

namespace platform {

bool PreviewInterceptor::allows(const QUrl& address) {
    static const std::array<QLatin1String, 7> schemes{
        QLatin1String("http"),  QLatin1String("https"), QLatin1String("ws"),   QLatin1String("wss"),
        QLatin1String("about"), QLatin1String("data"),  QLatin1String("blob"),
    };
    const QString scheme = address.scheme();
    for (const QLatin1String& allowed : schemes) {
        if (scheme == allowed) {
            return true;
        }
    }
    // An address without a scheme, such as an empty one, also ends here and is refused.
    return false;
}

void PreviewInterceptor::interceptRequest(QWebEngineUrlRequestInfo& info) {
    if (!allows(info.requestUrl())) {
        info.block(true);
    }
}

}  // namespace platform
