/*
 * Holds the two view factories that the engine's start hands over and makes views through them.
 * The two-argument started() has to run before makeSandbox() or makePreview(), which return null
 * until then. A view that came up without its item is dropped, so callers have a single null to
 * check.
 */
#include "Platform/web/WebEngine.h"

#include <utility>

namespace platform {

namespace {

WebEngine::SandboxMaker& sandboxMaker() {
    static WebEngine::SandboxMaker maker;
    return maker;
}

WebEngine::PreviewMaker& previewMaker() {
    static WebEngine::PreviewMaker maker;
    return maker;
}

}  // namespace

QByteArray WebEngine::chromiumFlags(const QByteArray& given) {
    // Compared as a whole word between spaces, so a switch that merely begins the same does not
    // count. Blank input yields the flag alone.
    const QByteArray flag(webRtcFlag);
    if (given.split(' ').contains(flag)) {
        return given;
    }
    return given.trimmed().isEmpty() ? flag : given.trimmed() + ' ' + flag;
}

void WebEngine::started(SandboxMaker sandboxes, PreviewMaker previews) {
    sandboxMaker() = std::move(sandboxes);
    previewMaker() = std::move(previews);
}

bool WebEngine::started() {
    return bool(sandboxMaker());
}

std::unique_ptr<SandboxView> WebEngine::makeSandbox(QQuickItem* host) {
    if (!started()) {
        return nullptr;
    }
    std::unique_ptr<SandboxView> made = sandboxMaker()(host);
    if (made && !made->view()) {
        return nullptr;
    }
    return made;
}

std::unique_ptr<PreviewView> WebEngine::makePreview(QQuickItem* host, bool mobile) {
    if (!previewMaker()) {
        return nullptr;
    }
    std::unique_ptr<PreviewView> made = previewMaker()(host, mobile);
    if (made && !made->view()) {
        return nullptr;
    }
    return made;
}

}  // namespace platform
