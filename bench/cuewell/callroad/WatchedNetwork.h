#pragma once

#include <QNetworkAccessManager>

#include <functional>

// The network access of the call road: the client's own moments of a
// request, taken before the product's code sees the reply. Both hooks run
// on the GUI thread.
class WatchedNetwork : public QNetworkAccessManager {
public:
    // A request is handed to Qt's network code.
    std::function<void()> onSend;
    // The first bytes of a reply's body are there to read.
    std::function<void()> onFirstBytes;

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request, QIODevice* outgoingData) override;
};
