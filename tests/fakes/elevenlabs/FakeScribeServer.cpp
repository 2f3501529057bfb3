/*
 * Accepts web sockets on a loopback port and keeps two lists in step: what each connection sent,
 * and the socket itself. A new connection is recorded, greeted if wanted, and only then announced
 * with connected(). Sending and dropping act on the last socket accepted, even when an older one
 * is still open.
 */
#include "fakes/elevenlabs/FakeScribeServer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QWebSocket>

namespace fakes {

FakeScribeServer::FakeScribeServer() : server_(QStringLiteral("fake scribe"), QWebSocketServer::NonSecureMode) {
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QWebSocketServer::newConnection, this, [this] {
        while (QWebSocket* socket = server_.nextPendingConnection()) {
            socket->setParent(this);
            // The handlers keep an index, not a reference, because appending can move the list's
            // elements. Entries are never removed, so the index stays right after a disconnect.
            const int index = static_cast<int>(connections_.size());
            connections_.append({socket->requestUrl(), socket->request().rawHeader("xi-api-key"), {}, true});
            sockets_.append(socket);
            connect(socket, &QWebSocket::textMessageReceived, this, [this, index](const QString& text) {
                connections_[index].received.append(text);
                emit received();
            });
            connect(socket, &QWebSocket::disconnected, this, [this, index] { connections_[index].open = false; });
            if (greets_) {
                socket->sendTextMessage(QStringLiteral(R"({"message_type":"session_started","session_id":"s1"})"));
            }
            emit connected();
        }
    });
}

FakeScribeServer::~FakeScribeServer() = default;

QUrl FakeScribeServer::base() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()));
}

int FakeScribeServer::openConnections() const {
    int open = 0;
    for (const Connection& connection : connections_) {
        open += connection.open ? 1 : 0;
    }
    return open;
}

// Does nothing before the first connection or once the newest socket is gone; it does not fall
// back to an older one.
void FakeScribeServer::send(const QString& text) {
    if (!sockets_.isEmpty() && sockets_.last()) {
        sockets_.last()->sendTextMessage(text);
    }
}

void FakeScribeServer::sendEvent(const QString& type, const QString& text, const QString& languageCode) {
    QJsonObject event{{QStringLiteral("message_type"), type}, {QStringLiteral("text"), text}};
    // Without a language the key is left out altogether, not sent as an empty string.
    if (!languageCode.isEmpty()) {
        event.insert(QStringLiteral("language_code"), languageCode);
    }
    send(QString::fromUtf8(QJsonDocument(event).toJson(QJsonDocument::Compact)));
}

void FakeScribeServer::dropNewest() {
    if (!sockets_.isEmpty() && sockets_.last()) {
        sockets_.last()->abort();
    }
    // Marked here too, so openConnections() is right as soon as this returns, whenever the
    // disconnected signal comes.
    if (!connections_.isEmpty()) {
        connections_.last().open = false;
    }
}

}  // namespace fakes
