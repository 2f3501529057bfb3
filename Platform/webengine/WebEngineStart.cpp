/*
 * Starts the web engine unless it already runs, then registers the factories that make sandbox and
 * preview views.
 */
#include "Platform/webengine/WebEngineStart.h"

#include "Platform/web/WebEngine.h"
#include "Platform/webengine/PreviewWebView.h"
#include "Platform/webengine/SandboxWebView.h"

#include <QtWebEngineQuick/qtwebenginequickglobal.h>

namespace platform {

void WebEngineStart::initialize() {
    if (WebEngine::started()) {
        return;
    }
    // Chromium reads this variable while starting, so it must be set before initialize(); switches
    // already in it are passed along.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", WebEngine::chromiumFlags(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS")));
    QtWebEngineQuick::initialize();
    WebEngine::started(
        [](QQuickItem* host) -> std::unique_ptr<SandboxView> { return std::make_unique<SandboxWebView>(host); },
        [](QQuickItem* host, bool mobile) -> std::unique_ptr<PreviewView> {
            return std::make_unique<PreviewWebView>(host, mobile);
        });
}

}  // namespace platform
