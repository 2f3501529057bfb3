#pragma once

#include <QByteArray>
#include <QHttpServer>
#include <QList>
#include <QObject>
#include <QUrl>
#include <QUrlQuery>

namespace fakes {

// A loopback stand-in for the ElevenLabs text-to-speech stream, voice
// search and the key's account: it answers with what a test gives it and
// remembers every request.
class FakeVoiceServer : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QString path;
        QUrlQuery query;
        QByteArray apiKey;
        QByteArray contentType;
        QByteArray body;
    };

    FakeVoiceServer();

    QUrl base() const;
    const QList<Request>& requests() const { return requests_; }

    // The speech answer: a status and the raw bytes of the body.
    void setSpeech(int status, QByteArray pcm);
    // The voice search answer: a status and the JSON body.
    void setVoices(int status, QByteArray json);
    // The account answer that tells whether a key is taken.
    void setUser(int status, QByteArray json);

private:
    Request record(const QHttpServerRequest& request);

    QHttpServer server_;
    quint16 port_ = 0;
    QList<Request> requests_;
    int speechStatus_ = 200;
    QByteArray speech_;
    int voicesStatus_ = 200;
    QByteArray voices_ = R"({"voices":[]})";
    int userStatus_ = 200;
    QByteArray user_ = R"({"subscription":{"tier":"free"}})";
};

}  // namespace fakes
