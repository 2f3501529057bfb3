/*
 * Reports two moments of a request through optional hooks: just before Qt creates the reply, and
 * when that reply first signals readable data.
 */
#include "WatchedNetwork.h"

#include <QNetworkReply>

QNetworkReply* WatchedNetwork::createRequest(Operation operation, const QNetworkRequest& request,
                                             QIODevice* outgoingData) {
    if (onSend) {
        onSend();
    }
    QNetworkReply* reply = QNetworkAccessManager::createRequest(operation, request, outgoingData);
    // Connected before the caller's own connections, so this runs first.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [this, told = false]() mutable {
        // `told` belongs to this reply's handler, so each reply reports at most once.
        if (!told && onFirstBytes) {
            told = true;
            onFirstBytes();
        }
    });
    return reply;
}
