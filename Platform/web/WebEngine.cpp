#include "Platform/web/WebEngine.h"

#include <utility>

namespace platform {

namespace {

WebEngine::SandboxMaker& sandboxMaker() {
    static WebEngine::SandboxMaker maker;
    return maker;
}

}  // namespace

QByteArray WebEngine::chromiumFlags(const QByteArray& given) {
    const QByteArray flag(webRtcFlag);
    if (given.split(' ').contains(flag)) {
        return given;
    }
    return given.trimmed().isEmpty() ? flag : given.trimmed() + ' ' + flag;
}

void WebEngine::started(SandboxMaker maker) {
    sandboxMaker() = std::move(maker);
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

}  // namespace platform
