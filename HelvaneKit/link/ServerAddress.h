#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// The platform server's address as the account session and the pairing
// link accept it: https for any host, http only for this machine's own
// loopback names, nothing but a scheme, a host and a port.
class ServerAddress {
public:
    // The normalised address (scheme and host in lower case, no path, no
    // default port), or nothing when the text is not an acceptable one.
    static std::optional<QUrl> normalized(QStringView text);
};
