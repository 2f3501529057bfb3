#pragma once

class QQuickWebEngineProfile;

namespace platform {

// The two persistent profiles of the page previews (PreviewStore), made on
// first use and kept until the engine shuts down: cookies forced
// persistent, a disk cache, the phone's user agent for the mobile one, and
// every request outside the web refused (PreviewInterceptor). When the
// data folder cannot be made the profile keeps its data in memory.
class PreviewProfiles {
public:
    PreviewProfiles() = delete;

    static QQuickWebEngineProfile* of(bool mobile);
};

}  // namespace platform
