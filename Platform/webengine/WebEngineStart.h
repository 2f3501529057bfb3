#pragma once

namespace platform {

// Starts the web engine: adds the product's Chromium switches to
// QTWEBENGINE_CHROMIUM_FLAGS, initialises QtWebEngine for Qt Quick and
// lets WebEngine make sandboxed views. Call once, in main, before the
// application object.
class WebEngineStart {
public:
    WebEngineStart() = delete;

    static void initialize();
};

}  // namespace platform
