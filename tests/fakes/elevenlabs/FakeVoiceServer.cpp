/*
 * Answers three HTTP routes on a loopback port with the status and body last set for each. A
 * handler first records the request, then builds its answer from the members, so a setter changes
 * the answers to later requests and leaves the recorded ones alone. Nothing checks the key or the
 * body; a test reads them from requests().
 */
#include "fakes/elevenlabs/FakeVoiceServer.h"

#include <QHttpServerRequest>
#include <QHttpServerResponse>

namespace fakes {

FakeVoiceServer::FakeVoiceServer() {
    // The <arg> part matches the voice in the path. The handler ignores it, so every voice gets
    // the same speech, but it stays readable in the recorded path.
    server_.route(QStringLiteral("/v1/text-to-speech/<arg>/stream"), QHttpServerRequest::Method::Post,
                  [this](const QString&, const QHttpServerRequest& request) {
                      requests_.append(record(request));
                      return QHttpServerResponse(QByteArrayLiteral("application/octet-stream"), speech_,
                                                 static_cast<QHttpServerResponse::StatusCode>(speechStatus_));
                  });
    server_.route(QStringLiteral("/v2/voices"), QHttpServerRequest::Method::Get,
                  [this](const QHttpServerRequest& request) {
                      requests_.append(record(request));
                      return QHttpServerResponse(QByteArrayLiteral("application/json"), voices_,
                                                 static_cast<QHttpServerResponse::StatusCode>(voicesStatus_));
                  });
    server_.route(QStringLiteral("/v1/user"), QHttpServerRequest::Method::Get,
                  [this](const QHttpServerRequest& request) {
                      requests_.append(record(request));
                      return QHttpServerResponse(QByteArrayLiteral("application/json"), user_,
                                                 static_cast<QHttpServerResponse::StatusCode>(userStatus_));
                  });
    // Port 0 lets the system pick a free one, so test programs can run side by side; base() needs
    // the number returned here.
    port_ = server_.listen(QHostAddress::LocalHost, 0);
}

QUrl FakeVoiceServer::base() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port_));
}

// Stays in force until set again: after a 401 here, each speech request gets 401, while voices and
// user keep their own status.
void FakeVoiceServer::setSpeech(int status, QByteArray pcm) {
    speechStatus_ = status;
    speech_ = std::move(pcm);
}

void FakeVoiceServer::setVoices(int status, QByteArray json) {
    voicesStatus_ = status;
    voices_ = std::move(json);
}

void FakeVoiceServer::setUser(int status, QByteArray json) {
    userStatus_ = status;
    user_ = std::move(json);
}

// Copies what tests look at, since the request itself is only lent to the handler. The routes take
// just POST and GET, so whatever is not POST is GET.
FakeVoiceServer::Request FakeVoiceServer::record(const QHttpServerRequest& request) {
    return {request.method() == QHttpServerRequest::Method::Post ? QByteArrayLiteral("POST") : QByteArrayLiteral("GET"),
            request.url().path(),
            request.query(),
            request.value("xi-api-key"),
            request.value("Content-Type"),
            request.body()};
}

}  // namespace fakes
