#include "HelvaneKit/link/ServerAddress.h"

std::optional<QUrl> ServerAddress::normalized(QStringView text) {
    QString trimmed = text.trimmed().toString();
    if (!trimmed.contains(QStringLiteral("://"))) {
        trimmed.prepend(QStringLiteral("https://"));
    }
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty() || !url.userName().isEmpty() ||
        !url.password().isEmpty() || url.hasQuery() || url.hasFragment()) {
        return std::nullopt;
    }
    const QString path = url.path();
    if (!path.isEmpty() && path != u"/") {
        return std::nullopt;
    }
    // QUrl reports -1 when no port is written; that passes here and leaves the result without a
    // port.
    const int port = url.port();
    if (port == 0 || port > 65535) {
        return std::nullopt;
    }
    const QString scheme = url.scheme().toLower();
    const QString host = url.host().toLower();
    int defaultPort = 0;
    if (scheme == u"https") {
        defaultPort = 443;
    } else if (scheme == u"http" &&
               (host == u"localhost" || host == u"127.0.0.1" || host == u"::1" || host == u"[::1]")) {
        defaultPort = 80;
    } else {
        return std::nullopt;
    }
    QUrl normalized;
    normalized.setScheme(scheme);
    normalized.setHost(host);
    if (port > 0 && port != defaultPort) {
        normalized.setPort(port);
    }
    return normalized;
}
