#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QTcpServer>
#include <QUrl>

// A release feed on 127.0.0.1 speaking plain HTTP/1.1: each path answers
// with the status, headers and body set for it (404 otherwise), one request
// per connection. A response may stop after part of its body and close the
// connection, as a server that breaks off does.
class FeedServer : public QObject {
    Q_OBJECT
public:
    struct Response {
        int status = 200;
        QByteArray body;
        // Extra header lines ("Location: …").
        QList<QByteArray> headers;
        // Sends only this many bytes of the body, then closes; -1 sends all.
        qint64 breakAfter = -1;
        // The Content-Length stated; -1 states the body's size.
        qint64 statedLength = -1;
    };

    FeedServer();

    // http://127.0.0.1:<port>/feed/
    QUrl feed() const;
    QUrl at(const QString& path) const;
    void answer(const QString& path, Response response);
    // How many requests asked for path.
    int hits(const QString& path) const { return hits_.value(path); }

private:
    void serve(class QTcpSocket* socket);

    QTcpServer server_;
    QHash<QString, Response> responses_;
    QHash<QString, int> hits_;
};
