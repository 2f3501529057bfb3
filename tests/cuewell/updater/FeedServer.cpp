/*
 * Requests go from the listening socket through readyRead to serve(), which counts the path, looks
 * it up in the table answer() fills, replies and closes. The system picks the port at
 * construction, so clients take their URLs from feed() or at().
 */
#include "FeedServer.h"

#include <QTcpSocket>

FeedServer::FeedServer() {
    server_.listen(QHostAddress::LocalHost);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QUrl FeedServer::feed() const {
    return at(QStringLiteral("/feed/"));
}

QUrl FeedServer::at(const QString& path) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path));
}

void FeedServer::answer(const QString& path, Response response) {
    responses_.insert(path, std::move(response));
}

void FeedServer::serve(QTcpSocket* socket) {
    // The request so far, kept on its socket until its head is complete.
    const QByteArray head = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", head);
    // readyRead can fire several times per request: a split head waits for its blank line, and
    // bytes after the answer are ignored, so each connection counts once.
    if (!head.contains("\r\n\r\n") || socket->property("answered").toBool()) {
        return;
    }
    socket->setProperty("answered", true);
    const QList<QByteArray> words = head.left(head.indexOf("\r\n")).split(' ');
    const QString path = words.size() >= 2 ? QString::fromLatin1(words[1]) : QString();
    ++hits_[path];
    const Response response = responses_.value(path, Response{404, "not here", {}, -1, -1});
    // With breakAfter 10 on a 100-byte body the header still says 100, so the client can notice
    // the cut.
    const qint64 stated = response.statedLength >= 0 ? response.statedLength : response.body.size();
    QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) +
                     " Status\r\nContent-Length: " + QByteArray::number(stated) + "\r\nConnection: close\r\n";
    for (const QByteArray& header : response.headers) {
        out += header + "\r\n";
    }
    out += "\r\n";
    out += response.breakAfter >= 0 ? response.body.left(response.breakAfter) : response.body;
    socket->write(out);
    // Closes only once the pending bytes are written; disconnected then deletes the socket.
    socket->disconnectFromHost();
}
