#pragma once

#include "support/ServerProcess.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <string>

namespace fakes {

// The fake platform server (server.cjs beside this file, run with node): a
// second implementation of the platform's REST interface and relay channel
// on 127.0.0.1, started for one test and stopped with it. Tests reach its
// REST port through `baseUrl()` like a client would, and script and read it
// through its control port: faults for the next request, the expiry of the
// device tokens it gives, the log of what it received.
class FakePlatformServer {
public:
    // One request as the server received it.
    struct Received {
        QString method;
        QString path;
        QJsonObject headers;  // names in lower case
        QByteArray body;
        // The value of a header, or empty text when it was not sent.
        QString header(const QString& name) const { return headers.value(name.toLower()).toString(); }
        bool has(const QString& name) const { return headers.contains(name.toLower()); }
        QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
    };

    FakePlatformServer();

    // Empty when the server is up; else why not.
    const std::string& failure() const { return failure_; }

    // "http://127.0.0.1:<port>": the platform's base address.
    QUrl baseUrl() const;
    // A port of this computer that nothing listens on.
    static QUrl closedUrl();

    // One fault for the next request (that has the method and path, when
    // they are given); see lib/faults.cjs for the forms.
    void fault(const QJsonObject& fault);
    // The next reply: the status and, when not null, a JSON body.
    void reply(int status, const QJsonValue& json = QJsonValue::Null, const QString& path = {});
    // The next reply: the status and a body that is not JSON.
    void replyText(int status, const QString& text, const QString& path = {});

    // Device tokens made from now on expire at `at`.
    void expireDeviceTokensAt(const QDateTime& at);
    // A join code that /v1/join redeems for the project.
    void addInviteCode(const QString& code, const QString& projectId = {}, const QString& projectAlias = {});

    // Every request the REST port received, in order; and forgetting them.
    QList<Received> requests();
    QList<Received> requests(const QString& path);
    void clearRequests();
    // Requests that reached the witness port, the target of redirects.
    int witnessHits();
    // Users and devices as the server holds them.
    QJsonObject state();

    // A control call for routes of other subsystems: its JSON answer, or a
    // failed test when the call fails.
    QJsonObject control(const QByteArray& method, const QString& path, const QJsonValue& body = QJsonValue::Null);

private:
    testsupport::ServerProcess process_;
    std::string failure_;
    quint16 rest_ = 0;
    quint16 control_ = 0;
};

}  // namespace fakes
