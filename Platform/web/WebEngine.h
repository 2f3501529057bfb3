#pragma once

#include "Platform/web/PreviewView.h"
#include "Platform/web/SandboxView.h"

#include <QByteArray>

#include <functional>
#include <memory>

class QQuickItem;

namespace platform {

// The web engine behind every live web view (Chromium through QtWebEngine
// for Qt Quick). Only a program that starts it (WebEngineStart, in the
// engine's own library, called in main before the application object)
// links the engine at all, as linking it makes every start of a program
// create an OpenGL context; everywhere else no live web view is made, and
// the views that would hold one draw their still form. The app shows no
// canvas yet, so it neither links nor starts it.
class WebEngine {
public:
    WebEngine() = delete;

    // Chromium's switch that keeps WebRTC from sending UDP anywhere but
    // through a proxy, of which the product configures none: a page's
    // connectivity checks bypass both its content policy and the request
    // interceptor otherwise.
    static constexpr const char* webRtcFlag = "--force-webrtc-ip-handling-policy=disable_non_proxied_udp";
    // The switches with the product's added to those already given.
    static QByteArray chromiumFlags(const QByteArray& given);

    using SandboxMaker = std::function<std::unique_ptr<SandboxView>(QQuickItem* host)>;
    using PreviewMaker = std::function<std::unique_ptr<PreviewView>(QQuickItem* host, bool mobile)>;
    // Set by the engine's start.
    static void started(SandboxMaker sandboxes, PreviewMaker previews);
    static bool started();
    // A sandboxed view filling `host`, in the host's QML engine; none
    // without a started engine or a QML engine.
    static std::unique_ptr<SandboxView> makeSandbox(QQuickItem* host);
    // A live page preview filling `host`, in the store of its device
    // (PreviewStore); none without a started engine or a QML engine.
    static std::unique_ptr<PreviewView> makePreview(QQuickItem* host, bool mobile);
};

}  // namespace platform
