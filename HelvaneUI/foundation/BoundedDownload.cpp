#include "HelvaneUI/foundation/BoundedDownload.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

QNetworkReply* boundedDownload(QNetworkAccessManager& network, const QUrl& address, qint64 largest,
                               platform::Milliseconds time, platform::ScheduledWork& deadline) {
    QNetworkRequest request(address);
    // From https, this allows only https.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    QNetworkReply* reply = network.get(request);
    const auto tooLarge = [largest](qint64 bytes) { return bytes > largest; };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, tooLarge] {
        if (tooLarge(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong())) {
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, tooLarge](qint64 received, qint64 total) {
        if (tooLarge(received) || tooLarge(total)) {
            reply->abort();
        }
    });
    deadline = platform::Clock::shared().after(time, reply, [reply] { reply->abort(); });
    return reply;
}
