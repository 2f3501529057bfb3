#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSslCertificate>
#include <QSslServer>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

class QSslSocket;

// A web server for cover pictures on 127.0.0.1, speaking HTTP/1.1 over TLS
// with a certificate made for the test by openssl; the process trusts it
// while the server lives. Each path answers as set: a body, a body with no
// length given, a redirect, silence, or a held answer the test releases.
class CoverServer {
public:
    CoverServer();
    ~CoverServer();
    CoverServer(const CoverServer&) = delete;
    CoverServer& operator=(const CoverServer&) = delete;

    bool listening() const { return server_.isListening(); }
    QUrl url(const QString& path) const;

    void serve(const QString& path, QByteArray body, bool sayLength = true);
    void redirect(const QString& path, const QUrl& to);
    void stayQuiet(const QString& path);
    void hold(const QString& path, QByteArray body);
    // Sends the held answers.
    void release();

    // The paths asked for, in order.
    QStringList requests() const { return requests_; }

private:
    struct Answer {
        QByteArray response;
        bool quiet = false;
        bool held = false;
    };
    void answer(QSslSocket* socket);
    static void send(QSslSocket* socket, const QByteArray& response);

    QTemporaryDir dir_;
    QSslServer server_;
    QSslCertificate certificate_;
    QMap<QString, Answer> answers_;
    QStringList requests_;
    QList<std::pair<QPointer<QSslSocket>, QByteArray>> heldBack_;
};
