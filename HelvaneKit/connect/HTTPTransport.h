#pragma once

#include "HelvaneKit/connect/ConnectFailure.h"
#include "Platform/result/Result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <chrono>
#include <optional>
#include <utility>

// One request as the connect client prepared it.
struct HTTPRequest {
    using Header = std::pair<QByteArray, QByteArray>;

    QString method;
    QUrl url;
    QList<Header> headers;
    std::optional<QByteArray> body;
    // The whole exchange's time limit.
    std::chrono::milliseconds timeout{60'000};

    // The value of the header of that name (compared without regard to case);
    // none when the request has none.
    std::optional<QByteArray> header(const QByteArray& name) const;
    void setHeader(QByteArray name, QByteArray value);
};

// One HTTP answer, whatever its status.
struct HTTPAnswer {
    QByteArray body;
    int status = 0;
};

// Sends one prepared request and gives the HTTP answer, whatever its status,
// without following a redirect; or the network's own failure, or transport
// "non-HTTP response" for an answer that has no HTTP status.
class HTTPTransport {
public:
    virtual ~HTTPTransport() = default;
    virtual QCoro::Task<platform::Result<HTTPAnswer, ConnectFailure>> send(HTTPRequest request) = 0;
};
