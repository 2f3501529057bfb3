/*
 * Runs both requests asynchronously under the same rules: the address is checked, the request is
 * set up in one place, and the body is taken in as it arrives so that a limit can stop it early.
 * The handlers share their state through shared pointers, which keep it alive after the calling
 * method has returned. An abort also leads to the finished signal, so the outcome of a started
 * request is reported there and nowhere else.
 */
#include "Cuewell/updater/ReleaseFeed.h"

#include <QFile>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

namespace {

// 0 when no HTTP response came, as the attribute is then missing.
int statusOf(const QNetworkReply& reply) {
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// What a download has taken in so far.
struct Transfer {
    QFile file;
    qint64 received = 0;
    bool tooLong = false;
    QString writeError;
};

}  // namespace

bool ReleaseFeed::allowed(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty()) {
        return false;
    }
    if (url.scheme() == u"https") {
        return true;
    }
    if (url.scheme() != u"http") {
        return false;
    }
    const QString host = url.host();
    // Nothing is looked up: a name other than "localhost" makes a null address, which is not
    // loopback, so it is refused even if it would resolve to this computer.
    return host == u"localhost" || QHostAddress(host).isLoopback();
}

QUrl ReleaseFeed::appending(const QUrl& base, const QString& name) {
    QUrl url = base;
    QString path = url.path();
    // "/download" and "/download/" both lead to "/download/version.json".
    if (!path.endsWith(u'/')) {
        path += u'/';
    }
    url.setPath(path + name);
    return url;
}

QNetworkRequest ReleaseFeed::request(const QUrl& url) {
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // The attributes above steer Qt's own cache; the header speaks to caches on the way to the
    // server.
    request.setRawHeader("Cache-Control", "no-cache");
    request.setTransferTimeout(transferTimeout);
    return request;
}

void ReleaseFeed::latest(QNetworkAccessManager& network, const QUrl& feed, QObject* context,
                         std::function<void(std::optional<UpdateRelease>)> done) {
    const QUrl url = appending(feed, QStringLiteral("version.json"));
    if (!allowed(url)) {
        // Queued, so that done does not run before latest has returned.
        QMetaObject::invokeMethod(
            context, [done] { done(std::nullopt); }, Qt::QueuedConnection);
        return;
    }
    QNetworkReply* reply = network.get(request(url));
    auto body = std::make_shared<QByteArray>();
    auto tooLong = std::make_shared<bool>(false);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, body, tooLong] {
        *body += reply->readAll();
        if (body->size() > recordLimit) {
            *tooLong = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, context, [reply, body, tooLong, done] {
        reply->deleteLater();
        if (*tooLong || reply->error() != QNetworkReply::NoError || statusOf(*reply) != 200) {
            done(std::nullopt);
            return;
        }
        *body += reply->readAll();
        done(UpdateRelease::decode(*body));
    });
}

void ReleaseFeed::download(QNetworkAccessManager& network, const QUrl& url, const QString& path, qint64 limit,
                           QObject* context, std::function<void(platform::Outcome<UpdateError>)> done) {
    const auto finish = [context, done](platform::Outcome<UpdateError> outcome) {
        QMetaObject::invokeMethod(
            context, [done, outcome] { done(outcome); }, Qt::QueuedConnection);
    };
    if (!allowed(url)) {
        finish(UpdateError::notSent());
        return;
    }
    auto transfer = std::make_shared<Transfer>();
    transfer->file.setFileName(path);
    // NewOnly makes the open fail when the path exists, so an earlier file is not overwritten; the
    // caller has to give a fresh path.
    if (!transfer->file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        finish(UpdateError::system(transfer->file.errorString()));
        return;
    }
    QNetworkReply* reply = network.get(request(url));
    const auto take = [reply, transfer, limit] {
        // The finished handler calls this once more after an abort, and nothing may be written
        // then.
        if (transfer->tooLong || !transfer->writeError.isEmpty()) {
            return;
        }
        const QByteArray bytes = reply->readAll();
        transfer->received += bytes.size();
        // Counted before the write, so the file never holds more than the limit: with a limit of
        // 100 and 90 bytes taken in, a piece of 20 makes 110 and is not written. Exactly 100 is
        // accepted.
        if (transfer->received > limit) {
            // Set before the abort, which may run the finished handler at once, and that handler
            // reads the flag.
            transfer->tooLong = true;
            reply->abort();
            return;
        }
        if (transfer->file.write(bytes) != bytes.size()) {
            transfer->writeError = transfer->file.errorString();
            reply->abort();
        }
    };
    QObject::connect(reply, &QNetworkReply::readyRead, reply, take);
    QObject::connect(reply, &QNetworkReply::finished, context, [reply, transfer, take, done] {
        reply->deleteLater();
        // Takes in what arrived after the last readyRead.
        take();
        const int status = statusOf(*reply);
        const bool flushed = transfer->file.flush();
        transfer->file.close();
        // The order picks the cause. Our own aborts come first, as they also leave an error on the
        // reply. The status comes before that error because Qt reports a 404 as an error too, and
        // it should read as not sent. A connection that breaks after a 200, or before any status,
        // gives the system's words.
        if (transfer->tooLong) {
            done(UpdateError::checksum());
        } else if (!transfer->writeError.isEmpty()) {
            done(UpdateError::system(transfer->writeError));
        } else if (status != 0 && status != 200) {
            done(UpdateError::notSent());
        } else if (reply->error() != QNetworkReply::NoError) {
            done(UpdateError::system(reply->errorString()));
        } else if (status != 200) {
            done(UpdateError::notSent());
        } else if (!flushed) {
            done(UpdateError::system(transfer->file.errorString()));
        } else {
            done(platform::Outcome<UpdateError>());
        }
    });
}
