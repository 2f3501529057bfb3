/*
 * Takes a picture from a web address to a source QML can draw, through the thumbnail cache. A
 * change of address or liveness begins a new run, which settles at once on a bad address or a
 * cached picture and otherwise queues a download. The downloaded bytes are decoded on the thread
 * pool and put in the cache, and the outcome is settled back on the object's own thread. The
 * generation counter ties these asynchronous parts together: a result counts only while its number
 * is still the current one.
 */
#include "HelvaneUI/canvas/RemotePicture.h"

#include "HelvaneUI/canvas/ThumbCache.h"
#include "HelvaneUI/canvas/ThumbImages.h"
#include "HelvaneUI/foundation/BoundedDownload.h"

#include <QBuffer>
#include <QFutureWatcher>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlEngine>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// The picture in downloaded bytes, bounded as a local picture is.
QImage pictureOf(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const int side = ThumbCache::largestSide;
    // Scaling is asked of the reader, so a large picture need not be held at full size. With a
    // side of 1100, 4400x2200 is read as 1100x550; 5000x1 would come to a height of 0, hence the
    // floor of 1 pixel. The size is the one before rotation, which does not change the longer
    // side.
    const QSize size = reader.size();
    if (size.isValid() && std::max(size.width(), size.height()) > side) {
        reader.setScaledSize(size.scaled(side, side, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    }
    QImage image = reader.read();
    // Catches formats that cannot tell their size before decoding.
    if (!image.isNull() && std::max(image.width(), image.height()) > side) {
        image = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return image;
}

}  // namespace

RemotePicture::RemotePicture(QObject* parent) : QObject(parent) {}

RemotePicture::~RemotePicture() = default;

QString RemotePicture::keyOf(const QUrl& address) {
    return address.toString(QUrl::FullyEncoded) + QStringLiteral("#web");
}

// Setting the same address again does nothing, so it does not retry a failed picture.
void RemotePicture::setAddress(const QUrl& address) {
    if (address_ == address) {
        return;
    }
    address_ = address;
    emit addressChanged();
    start();
}

void RemotePicture::setLive(bool live) {
    if (live_ == live) {
        return;
    }
    live_ = live;
    emit liveChanged();
    start();
}

// An empty address stays in the loading phase rather than failing. A cached picture is shown even
// when the view is not live, as liveness is checked just before a download.
void RemotePicture::start() {
    const quint64 generation = ++generation_;
    download_.drop();
    if (phase_ != Phase::loading) {
        phase_ = Phase::loading;
        source_.clear();
        emit phaseChanged();
    }
    if (address_.isEmpty()) {
        return;
    }
    if (address_.scheme() != u"https" || !address_.isValid()) {
        settle(false);
        return;
    }
    if (!ThumbCache::cached(keyOf(address_)).isNull()) {
        settle(true);
        return;
    }
    // Queued so that properties set in the same turn take effect first. If the address is set
    // (generation 1) and then live to false (generation 2), the first call finds an old number and
    // the second finds live false, so nothing is fetched.
    QMetaObject::invokeMethod(
        this,
        [this, generation] {
            if (generation == generation_ && live_) {
                fetch();
            }
        },
        Qt::QueuedConnection);
}

void RemotePicture::fetch() {
    if (!network_) {
        network_ = new QNetworkAccessManager(this);
    }
    download_.start(*network_, address_, largestDownload, downloadTime, this,
                    [this](QNetworkReply& reply) { received(reply); });
    ++fetches_;
}

void RemotePicture::received(QNetworkReply& reply) {
    // The reply's address is the one after redirects, so its scheme is checked again here.
    const bool ok = reply.error() == QNetworkReply::NoError && reply.url().scheme() == u"https";
    const QByteArray bytes = ok ? reply.readAll() : QByteArray();
    if (!ok || bytes.isEmpty() || bytes.size() > largestDownload) {
        settle(false);
        return;
    }
    const quint64 generation = generation_;
    // The key is taken now, because the address may change while the picture decodes.
    const QString key = keyOf(address_);
    auto* watcher = new QFutureWatcher<bool>(this);
    connect(watcher, &QFutureWatcher<bool>::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        if (generation == generation_) {
            settle(watcher->result());
        }
    });
    // The task holds copies and never touches this object, which may be gone before it ends. It
    // fills the cache even for an outdated run, and does so off the GUI thread. The watcher is
    // connected before it gets the future, so a quick finish is not missed.
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [bytes, key] {
        const QImage image = pictureOf(bytes);
        if (image.isNull()) {
            return false;
        }
        ThumbCache::insert(key, image);
        return true;
    }));
}

// Both fields are set before the one signal they share, and the engine is prepared first, since
// bindings may load the source as soon as the signal goes out. An object not created by QML has no
// engine and skips that part.
void RemotePicture::settle(bool shown) {
    if (QQmlEngine* engine = qmlEngine(this); engine && shown) {
        ThumbImages::installOn(*engine);
    }
    phase_ = shown ? Phase::shown : Phase::failed;
    source_ = shown ? ThumbImages::addressOf(keyOf(address_)) : QUrl();
    emit phaseChanged();
}
