#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWebSocketServer>

class QWebSocket;

namespace fakes {

// A loopback stand-in for the ElevenLabs realtime speech-to-text web socket:
// it accepts connections, remembers how each was opened and what it sent,
// and speaks the service's events when a test tells it to.
class FakeScribeServer : public QObject {
    Q_OBJECT
public:
    struct Connection {
        QUrl url;
        QByteArray apiKey;
        QStringList received;
        bool open = true;
    };

    FakeScribeServer();
    ~FakeScribeServer() override;

    // The base address a client is told to use ("http://127.0.0.1:port").
    QUrl base() const;
    // Sends {"message_type":"session_started"} on every new connection.
    void setGreets(bool greets) { greets_ = greets; }

    const QList<Connection>& connections() const { return connections_; }
    int openConnections() const;
    // Sends a text message on the newest connection.
    void send(const QString& text);
    void sendEvent(const QString& type, const QString& text, const QString& languageCode = {});
    // Drops the newest connection as a failing server would.
    void dropNewest();

signals:
    void connected();
    void received();

private:
    QWebSocketServer server_;
    QList<Connection> connections_;
    QList<QPointer<QWebSocket>> sockets_;
    bool greets_ = true;
};

}  // namespace fakes
