#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QUrl>

#include <functional>

class QTcpSocket;

namespace fakes {

// A small HTTP/1.1 server on 127.0.0.1 that answers each request with the
// next scripted reply, or with the reply `replyTo` chooses for it: a status
// and a body sent in chunks (chunked transfer encoding), as the streaming AI
// APIs send server-sent events. A reply may be held open after its first
// chunks, to be continued or ended by the test.
class FakeSSEServer : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QByteArray target;  // path and query
        QList<std::pair<QByteArray, QByteArray>> headers;
        QByteArray body;

        // The value of a header (name compared without case), or empty.
        QByteArray header(const QByteArray& name) const;
        QJsonObject json() const;
    };

    struct Reply {
        int status = 200;
        QByteArray contentType = "text/event-stream";
        QList<QByteArray> chunks;
        // Keep the response open after the chunks.
        bool hold = false;
        // Close the connection after the chunks, in the middle of the body
        // (a network that drops the answer).
        bool drop = false;
        // A "Location" header (for a redirect), when not empty.
        QByteArray location = {};
    };

    FakeSSEServer();
    ~FakeSSEServer() override;

    // The server's base address ("http://127.0.0.1:<port>").
    QUrl url() const;

    // Answers the next request that arrives.
    void enqueue(Reply reply);
    // Chooses the reply to a request from what it asks; when it is set, the
    // queue is not used.
    std::function<Reply(const Request&)> replyTo;
    const QList<Request>& requests() const { return requests_; }

    // Continues or ends the reply that is being held open.
    void sendHeld(const QByteArray& chunk);
    void endHeld();
    // Closes the connection of the held reply without ending its body.
    void dropHeld();
    // Whether the client has gone away from the held reply.
    bool heldClosed() const;

    // One server-sent event: an optional "event:" line, one "data:" line
    // with the compact JSON object, and a blank line.
    static QByteArray event(const QByteArray& name, const QJsonObject& data);
    static QByteArray data(const QJsonObject& data);
    static QByteArray data(const QByteArray& payload);

signals:
    void requestReceived();

private:
    void readFrom(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const Request& request);
    static QByteArray chunk(const QByteArray& bytes);

    QTcpServer server_;
    QList<Reply> queue_;
    QList<Request> requests_;
    QHash<QTcpSocket*, QByteArray> buffers_;
    QPointer<QTcpSocket> held_;
};

}  // namespace fakes
