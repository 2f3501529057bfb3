/*
 * Parses HTTP requests by hand from the bytes each socket delivers and writes back scripted
 * replies, also by hand, so that a test controls where a body pauses or breaks off. Bytes gather
 * in a buffer per connection until a request is whole; it is then recorded, answered and
 * announced, in that order. A reply ends normally, is dropped midway, or leaves its socket in
 * `held_`, from where the test goes on with it. There is one such place, so a second held reply
 * takes over from the first.
 */
#include "fakes/sse/FakeSSEServer.h"

#include <QJsonDocument>
#include <QTcpSocket>

namespace fakes {

QByteArray FakeSSEServer::Request::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) {
            return value;
        }
    }
    return {};
}

QJsonObject FakeSSEServer::Request::json() const {
    return QJsonDocument::fromJson(body).object();
}

FakeSSEServer::FakeSSEServer() {
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            socket->setParent(this);
            // Each connection has its own buffer, as requests on several sockets may arrive in
            // interleaved pieces; it goes away with the socket.
            buffers_.insert(socket, {});
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                buffers_.remove(socket);
                // The socket is still emitting its signal here, so its deletion is left to the
                // event loop.
                socket->deleteLater();
            });
        }
    });
}

FakeSSEServer::~FakeSSEServer() = default;

QUrl FakeSSEServer::url() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()));
}

void FakeSSEServer::enqueue(Reply reply) {
    queue_.append(std::move(reply));
}

void FakeSSEServer::readFrom(QTcpSocket* socket) {
    QByteArray& buffer = buffers_[socket];
    buffer += socket->readAll();
    // One read may hold part of a request or several. The loop takes whole ones off the front and
    // returns when the rest is incomplete, leaving it for the next `readyRead`.
    for (;;) {
        const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
        if (headEnd < 0) {
            return;
        }
        const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
        Request request;
        const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
        request.method = start.value(0);
        request.target = start.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            // A line without a colon, or with nothing before it, is skipped; trimming also removes
            // the carriage return that splitting at line feeds leaves.
            if (colon > 0) {
                request.headers.append({lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
            }
        }
        // A missing length reads as 0, meaning no body. With the head ending at 60 and a length of
        // 20, the request is whole at 60 + 4 + 20 = 84 bytes.
        const qsizetype length = request.header("content-length").toLongLong();
        if (buffer.size() < headEnd + 4 + length) {
            return;
        }
        request.body = buffer.mid(headEnd + 4, length);
        buffer.remove(0, headEnd + 4 + length);
        requests_.append(request);
        answer(socket, request);
        // Announced after the answer, so a directly connected slot can already use `sendHeld` on a
        // held reply.
        emit requestReceived();
    }
}

void FakeSSEServer::answer(QTcpSocket* socket, const Request& request) {
    // `replyTo` comes first and leaves the queue untouched; with neither a function nor a queued
    // reply, the client gets a 500 that says so.
    const Reply reply = replyTo            ? replyTo(request)
                        : queue_.isEmpty() ? Reply{500, "text/plain", {"no reply scripted"}, false, false}
                                           : queue_.takeFirst();
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " Status\r\n";
    head += "Content-Type: " + reply.contentType + "\r\n";
    if (!reply.location.isEmpty()) {
        head += "Location: " + reply.location + "\r\n";
    }
    head += "Transfer-Encoding: chunked\r\n";
    head += "\r\n";
    socket->write(head);
    for (const QByteArray& piece : reply.chunks) {
        socket->write(chunk(piece));
    }
    // Holding is tested before dropping, so a reply with both flags set is held.
    if (reply.hold) {
        held_ = socket;
        return;
    }
    if (reply.drop) {
        // The bytes written so far still go out before the connection closes.
        socket->disconnectFromHost();
        return;
    }
    socket->write("0\r\n\r\n");
}

void FakeSSEServer::sendHeld(const QByteArray& bytes) {
    if (held_) {
        held_->write(chunk(bytes));
    }
}

void FakeSSEServer::endHeld() {
    if (held_) {
        held_->write("0\r\n\r\n");
        // Only the hold is given up; the connection stays open and may carry another request.
        held_.clear();
    }
}

void FakeSSEServer::dropHeld() {
    if (held_) {
        held_->disconnectFromHost();
        held_.clear();
    }
}

bool FakeSSEServer::heldClosed() const {
    // With no held reply, also after `endHeld` or `dropHeld`, this is true.
    return !held_ || held_->state() != QAbstractSocket::ConnectedState;
}

QByteArray FakeSSEServer::chunk(const QByteArray& bytes) {
    // A chunk of size 0 would end the body, so an empty piece writes nothing at all. Sizes are
    // hexadecimal: 26 bytes are announced as 1a.
    if (bytes.isEmpty()) {
        return {};
    }
    return QByteArray::number(bytes.size(), 16) + "\r\n" + bytes + "\r\n";
}

QByteArray FakeSSEServer::event(const QByteArray& name, const QJsonObject& object) {
    return "event: " + name + "\n" + data(object);
}

QByteArray FakeSSEServer::data(const QJsonObject& object) {
    return data(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QByteArray FakeSSEServer::data(const QByteArray& payload) {
    // The blank line ends the event. The payload has to be a single line, as only its start gets
    // the "data:" prefix.
    return "data: " + payload + "\n\n";
}

}  // namespace fakes
