/*
 * Starts the node server and learns its two ports from one JSON line it prints; from then on the
 * test steers it by HTTP requests to the control port. The scripting helpers build a fault object
 * and post it through `fault`, while the log and state readers fetch afresh on each call, since
 * nothing is cached here. All of them end in `control`, which holds its caller until the reply is
 * in and fails the test on any status but 200.
 */
#include "fakes/platform/FakePlatformServer.h"

#include "support/EventLoop.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <memory>

namespace fakes {

FakePlatformServer::FakePlatformServer() {
    failure_ =
        process_.start({"node", TAVRO_FAKE_PLATFORM, "--labels", TAVRO_DOMAIN_LABELS, "--modules", TAVRO_NODE_MODULES});
    if (!failure_.empty()) {
        return;
    }
    // A line such as {"rest":4100,"control":4101} sets both ports; a missing key or a line that is
    // not JSON gives 0, which the check below takes as a failed start.
    const QJsonObject ports = QJsonDocument::fromJson(QByteArray::fromStdString(process_.readLine())).object();
    rest_ = quint16(ports.value("rest").toInt());
    control_ = quint16(ports.value("control").toInt());
    if (rest_ == 0 || control_ == 0) {
        failure_ = "the fake platform server did not start (is node installed, and scripts/setup run?)";
    }
}

QUrl FakePlatformServer::baseUrl() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(rest_));
}

QUrl FakePlatformServer::closedUrl() {
    // A port just given up by a listener of this program: nothing listens
    // there any more.
    QTcpServer probe;
    // Without a port argument `listen` lets the system pick a free one, which has to be read
    // before `close`.
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port));
}

QJsonObject FakePlatformServer::control(const QByteArray& method, const QString& path, const QJsonValue& body) {
    QNetworkAccessManager network;
    // The path goes in last, so a percent sign in it is not taken for a place marker. It has to
    // begin with a slash, as none is added after the port.
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(control_).arg(path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
    QByteArray data;
    if (body.isObject()) {
        data = QJsonDocument(body.toObject()).toJson(QJsonDocument::Compact);
    } else if (body.isArray()) {
        data = QJsonDocument(body.toArray()).toJson(QJsonDocument::Compact);
    }
    // Declared after `network`, the reply is destroyed before it; the manager is the reply's
    // parent and would otherwise delete it first, and the pointer a second time.
    std::unique_ptr<QNetworkReply> reply(network.sendCustomRequest(request, method, data));
    const bool finished = testsupport::runUntil([&] { return reply->isFinished(); });
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray answer = reply->readAll();
    // An expectation lets the test run on, so the caller still gets an object, empty when the
    // answer was not a JSON object.
    EXPECT_TRUE(finished && status == 200) << "control " << method.toStdString() << " " << path.toStdString() << ": "
                                           << status << " " << answer.toStdString();
    return QJsonDocument::fromJson(answer).object();
}

void FakePlatformServer::fault(const QJsonObject& fault) {
    control("POST", QStringLiteral("/faults"), fault);
}

void FakePlatformServer::reply(int status, const QJsonValue& json, const QString& path) {
    QJsonObject answer{{"status", status}};
    // A null `json` leaves the key out instead of sending a null body: a 503 without body or path
    // is posted as {"reply":{"status":503}}.
    if (!json.isNull()) {
        answer.insert("json", json);
    }
    QJsonObject scripted{{"reply", answer}};
    if (!path.isEmpty()) {
        scripted.insert("path", path);
    }
    fault(scripted);
}

void FakePlatformServer::replyText(int status, const QString& text, const QString& path) {
    QJsonObject scripted{{"reply", QJsonObject{{"status", status}, {"text", text}}}};
    if (!path.isEmpty()) {
        scripted.insert("path", path);
    }
    fault(scripted);
}

void FakePlatformServer::expireDeviceTokensAt(const QDateTime& at) {
    // The time goes out in UTC with milliseconds: 14:00 in a zone two hours ahead is sent as
    // 12:00:00.000Z.
    control("POST", QStringLiteral("/device-token-expiry"),
            QJsonObject{{"at", at.toUTC().toString(Qt::ISODateWithMs)}});
}

void FakePlatformServer::addInviteCode(const QString& code, const QString& projectId, const QString& projectAlias) {
    QJsonObject invite{{"code", code}};
    if (!projectId.isEmpty()) {
        invite.insert("project_id", projectId);
    }
    if (!projectAlias.isEmpty()) {
        invite.insert("project_alias", projectAlias);
    }
    control("POST", QStringLiteral("/invite-codes"), invite);
}

QList<FakePlatformServer::Received> FakePlatformServer::requests() {
    QList<Received> out;
    for (const QJsonValue& entry : control("GET", QStringLiteral("/requests")).value("requests").toArray()) {
        const QJsonObject request = entry.toObject();
        out.append({request.value("method").toString(), request.value("path").toString(),
                    request.value("headers").toObject(), request.value("body").toString().toUtf8()});
    }
    return out;
}

QList<FakePlatformServer::Received> FakePlatformServer::requests(const QString& path) {
    QList<Received> out;
    for (const Received& request : requests()) {
        // The whole log is fetched and filtered here by exact text, so a mere prefix of a path
        // does not match.
        if (request.path == path) {
            out.append(request);
        }
    }
    return out;
}

void FakePlatformServer::clearRequests() {
    control("DELETE", QStringLiteral("/requests"));
}

int FakePlatformServer::witnessHits() {
    return control("GET", QStringLiteral("/witness")).value("hits").toInt();
}

QJsonObject FakePlatformServer::state() {
    return control("GET", QStringLiteral("/state"));
}

}  // namespace fakes
