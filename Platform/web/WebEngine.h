#pragma once

#include <QByteArray>

namespace platform {

// The web engine behind every live web view (Chromium through QtWebEngine
// for Qt Quick). It must be started before the application object exists;
// a program that never starts it shows no live web view, and the views
// that would hold one draw their still form instead.
class WebEngine {
public:
    WebEngine() = delete;

    // Chromium's switch that keeps WebRTC from sending UDP anywhere but
    // through a proxy, of which the product configures none: a page's
    // connectivity checks bypass both its content policy and the request
    // interceptor otherwise.
    static constexpr const char* webRtcFlag = "--force-webrtc-ip-handling-policy=disable_non_proxied_udp";

    // Adds the product's Chromium switches to QTWEBENGINE_CHROMIUM_FLAGS
    // and initialises QtWebEngine for Qt Quick. Call once, in main, before
    // the application object.
    static void initialize();
    // Whether `initialize` ran in this process.
    static bool started();

    // The switches with the product's added to those already given.
    static QByteArray chromiumFlags(const QByteArray& given);
};

}  // namespace platform
