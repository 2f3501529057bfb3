#pragma once

#include "HelvaneKit/connect/HTTPTransport.h"

#include <QPointer>

class QNetworkAccessManager;

// The connect client's default transport: sends each request through the
// host's network access manager with the request's own time limit, follows
// no redirect (a 3xx answer comes back as it is), and hands a network
// failure on as its own failure. The host builds the manager, configures it
// and keeps it for as long as sends run on it.
class NetworkAccessTransport : public HTTPTransport {
public:
    explicit NetworkAccessTransport(QNetworkAccessManager& session);

    QCoro::Task<platform::Result<HTTPAnswer, ConnectFailure>> send(HTTPRequest request) override;

private:
    QPointer<QNetworkAccessManager> session_;
};
