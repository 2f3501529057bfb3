/*
 * Runs one network reply under a size limit and a deadline. Breaking either limit aborts the
 * reply, which still ends through `finished`, so the caller gets it with an error set. Dropping
 * cuts that connection first and therefore stays silent.
 */
#include "HelvaneUI/foundation/BoundedDownload.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

BoundedDownload::~BoundedDownload() {
    drop();
}

void BoundedDownload::start(QNetworkAccessManager& network, const QUrl& address, qint64 largest,
                            platform::Milliseconds time, QObject* context, Finished finished) {
    drop();
    QNetworkRequest request(address);
    // From https, this allows only https.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    QNetworkReply* reply = network.get(request);
    const auto tooLarge = [largest](qint64 bytes) { return bytes > largest; };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, tooLarge] {
        // A missing length header reads as 0 and passes here; the progress check below then has to
        // catch the excess.
        if (tooLarge(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong())) {
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, tooLarge](qint64 received, qint64 total) {
        // An unknown total is -1 and never too large. With a limit of 1000, 1000 received bytes
        // pass and 1001 abort.
        if (tooLarge(received) || tooLarge(total)) {
            reply->abort();
        }
    });
    deadline_ = platform::Clock::shared().after(time, reply, [reply] { reply->abort(); });
    reply_ = reply;
    // With `context` as receiver, Qt removes the connection when that object is destroyed.
    finishedConnection_ = QObject::connect(reply, &QNetworkReply::finished, context,
                                           [this, reply, finished = std::move(finished)] { end(reply, finished); });
}

void BoundedDownload::end(QNetworkReply* reply, const Finished& finished) {
    // All state is cleared before the callback, so a start() made inside it finds nothing to
    // abort.
    deadline_.cancel();
    QObject::disconnect(finishedConnection_);
    reply_.clear();
    reply->deleteLater();
    // The call may start the next download, which lets this one's state go:
    // the reply stays until the event loop deletes it.
    finished(*reply);
}

void BoundedDownload::drop() {
    deadline_.cancel();
    // Must come before abort(), which emits `finished` itself and would otherwise run the
    // callback.
    QObject::disconnect(finishedConnection_);
    if (QNetworkReply* reply = reply_.data()) {
        reply_.clear();
        reply->abort();
        reply->deleteLater();
    }
}
