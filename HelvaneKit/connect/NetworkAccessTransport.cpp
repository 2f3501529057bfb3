/*
 * Turns an HTTPRequest into a Qt request, starts it on the host's manager and suspends until the
 * reply is done. Manager and reply are held through QPointer, since this code does not control how
 * long the manager lives, and each is tested for null before its use.
 */
#include "HelvaneKit/connect/NetworkAccessTransport.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

QNetworkRequest connectNetworkRequest(const HTTPRequest& request) {
    QNetworkRequest prepared(request.url);
    prepared.setTransferTimeout(int(request.timeout.count()));
    // A 302 therefore comes back as an answer with status 302 instead of being followed.
    prepared.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (const HTTPRequest::Header& header : request.headers) {
        prepared.setRawHeader(header.first, header.second);
    }
    return prepared;
}

// A GET through the manager's own verb, which every scheme it knows
// answers; any other method as given.
QNetworkReply* startReply(QNetworkAccessManager& session, const QNetworkRequest& prepared, const HTTPRequest& request) {
    if (request.method == u"GET" && !request.body) {
        return session.get(prepared);
    }
    const QByteArray method = request.method.toLatin1();
    return request.body ? session.sendCustomRequest(prepared, method, *request.body)
                        : session.sendCustomRequest(prepared, method);
}

}  // namespace

NetworkAccessTransport::NetworkAccessTransport(QNetworkAccessManager& session) : session_(&session) {}

QCoro::Task<platform::Result<HTTPAnswer, ConnectFailure>> NetworkAccessTransport::send(HTTPRequest request) {
    if (!session_) {
        co_return ConnectFailure(platform::fail(QStringLiteral("The network session has been closed.")));
    }
    const QNetworkRequest prepared = connectNetworkRequest(request);
    QPointer<QNetworkReply> reply = startReply(*session_, prepared, request);
    co_await reply.data();
    // Control was given away during the wait, and a manager that is destroyed takes its replies
    // with it, so the pointer is tested again.
    if (!reply) {
        co_return ConnectFailure(platform::fail(QStringLiteral("The network session was closed during the request.")));
    }
    // Deletion waits for the event loop, so the reply can still be read below.
    reply->deleteLater();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Comes before the error test because Qt also reports an error for a status such as 404, which
    // is still an answer here.
    if (status.isValid()) {
        co_return HTTPAnswer{reply->readAll(), status.toInt()};
    }
    if (reply->error() != QNetworkReply::NoError) {
        co_return ConnectFailure(platform::fail(reply->errorString()));
    }
    co_return ConnectFailure(ConnectClientError::transport(QStringLiteral("non-HTTP response")));
}
