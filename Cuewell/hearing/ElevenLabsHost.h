#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QUrl>

#include <optional>

// Where the ElevenLabs API lives. The product speaks to the real service over
// TLS; a program on this computer can stand in for it, for trying the app
// without the service (the variable TAVRO_ELEVENLABS_BASE_URL), and a test
// points it at a loopback server. The paths, queries and headers of each
// request are fixed by the callers.
class ElevenLabsHost {
public:
    // "https://api.elevenlabs.io" unless set.
    static QUrl base();
    static void setBase(const QUrl& base);
    // The base address when a program on this computer stands in for
    // ElevenLabs (the variable, or a test); none while ElevenLabs itself is
    // asked.
    static std::optional<QUrl> standIn();
    // The address of a path on the host; for a web socket the scheme becomes
    // "wss" (or "ws" on a plain-HTTP test host).
    static QUrl address(const QString& path, bool webSocket = false);

    // "TAVRO_ELEVENLABS_BASE_URL".
    static QString variable();
    // The base address a stand-in on this computer may have: http or https
    // on the loopback network (127.0.0.0/8 or ::1 written as a number, or
    // "localhost"), with a port at most and no path, query or user; none for
    // anything else, so the key never goes in the clear or to another machine.
    static std::optional<QUrl> local(const QString& address);
    // Points ElevenLabs at the variable's address when it is such a base
    // address, and logs the address used or why the variable is not.
    static void apply(const QProcessEnvironment& environment);
};
