/*
 * No route is registered, so requests fall to the missing handler, which records each one,
 * announces it and only then looks up the answer by path.
 */
#include "fakes/preview/PreviewSite.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>

namespace fakes {

PreviewSite::PreviewSite() {
    server_.setMissingHandler([this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
        // Anything but POST is recorded as GET. The query is left out: a request for /a?x=1 is
        // seen, and answered, as /a.
        const Request seen{request.method() == QHttpServerRequest::Method::Post ? QByteArrayLiteral("POST")
                                                                                : QByteArrayLiteral("GET"),
                           request.url().path(), request.value("User-Agent"), request.value("Cookie"), request.body()};
        requests_.append(seen);
        // The signal comes before the lookup, so a directly connected slot can still set the
        // answer to this very request.
        emit requested(seen);
        const auto found = answers_.constFind(seen.path);
        if (found == answers_.constEnd()) {
            responder.write(QByteArrayLiteral("<p>Not here</p>"), QByteArrayLiteral("text/html"),
                            QHttpServerResponder::StatusCode::NotFound);
            return;
        }
        // `no-store` keeps the client from reusing a stored copy, so a reload reaches the server
        // and is recorded again.
        responder.write(found->body, {{"Content-Type", found->contentType}, {"Cache-Control", "no-store"}});
    });
    // Port 0 lets the system pick a free port, which `listen` returns for use in `base()`.
    port_ = server_.listen(QHostAddress::LocalHost, 0);
}

QUrl PreviewSite::base() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port_));
}

QString PreviewSite::address(const QString& path) const {
    return base().toString() + path;
}

QList<PreviewSite::Request> PreviewSite::requestsOf(const QString& path) const {
    QList<Request> found;
    for (const Request& request : requests_) {
        if (request.path == path) {
            found.append(request);
        }
    }
    return found;
}

void PreviewSite::page(const QString& path, const QByteArray& html) {
    file(path, QByteArrayLiteral("text/html; charset=utf-8"), html);
}

void PreviewSite::file(const QString& path, const QByteArray& contentType, const QByteArray& body) {
    answers_.insert(path, {contentType, body});
}

}  // namespace fakes
