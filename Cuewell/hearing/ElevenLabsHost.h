#pragma once

#include <QString>
#include <QUrl>

// Where the ElevenLabs API lives. The product speaks to the real service over
// TLS; a test points it at a loopback server. The paths, queries and headers
// of each request are fixed by the callers.
class ElevenLabsHost {
public:
    // "https://api.elevenlabs.io" unless set.
    static QUrl base();
    static void setBase(const QUrl& base);
    // The address of a path on the host; for a web socket the scheme becomes
    // "wss" (or "ws" on a plain-HTTP test host).
    static QUrl address(const QString& path, bool webSocket = false);
};
