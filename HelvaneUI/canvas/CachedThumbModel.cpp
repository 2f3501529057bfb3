#include "HelvaneUI/canvas/CachedThumbModel.h"

#include "HelvaneUI/canvas/ThumbImages.h"
#include "HelvaneUI/canvas/VideoPosters.h"

#include <QFutureWatcher>
#include <QQmlEngine>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

CachedThumbModel::CachedThumbModel(QObject* parent) : QObject(parent) {}

void CachedThumbModel::setPath(const QString& path) {
    if (path_ == path) {
        return;
    }
    path_ = path;
    emit pathChanged();
    if (complete_) {
        load();
    }
}

void CachedThumbModel::setStaticRender(bool staticRender) {
    if (staticRender_ == staticRender) {
        return;
    }
    staticRender_ = staticRender;
    emit staticRenderChanged();
    // A view learns that it is drawn into a still picture once it is in its
    // window: one still loading then decodes at once.
    if (complete_ && staticRender_ && phase_ == Phase::loading) {
        load();
    }
}

void CachedThumbModel::setPoster(bool poster) {
    if (poster_ == poster) {
        return;
    }
    poster_ = poster;
    emit posterChanged();
    if (complete_) {
        load();
    }
}

QString CachedThumbModel::keyOf(const QString& path) const {
    return poster_ ? VideoPosters::keyOf(path) : ThumbCache::key(path);
}

ThumbCache::Picture CachedThumbModel::decodeOf(const QString& path, bool poster) {
    return poster ? VideoPosters::decode(path) : ThumbCache::decode(path, ThumbCache::largestSide);
}

void CachedThumbModel::componentComplete() {
    if (QQmlEngine* engine = qmlEngine(this)) {
        ThumbImages::installOn(*engine);
    }
    complete_ = true;
    load();
}

void CachedThumbModel::load() {
    const quint64 generation = ++generation_;
    if (phase_ != Phase::loading) {
        setFades(false);
        phase_ = Phase::loading;
        source_.clear();
        emit phaseChanged();
    }
    const QString key = keyOf(path_);
    if (!ThumbCache::cached(key).isNull()) {
        settle(key, true, false);
        return;
    }
    if (staticRender_) {
        ++decodes_;
        // A poster is grabbed with an event loop of its own, so even a still
        // picture waits for it on a worker thread (within the grab's time).
        const ThumbCache::Picture picture =
            poster_ ? QtConcurrent::run(QThreadPool::globalInstance(), [path = path_] { return decodeOf(path, true); })
                          .result()
                    : decodeOf(path_, false);
        settle(picture.key, !picture.image.isNull(), false);
        return;
    }
    // The decode starts once the view has settled in its window, which may
    // yet make it a still picture (and decode it at once instead).
    QMetaObject::invokeMethod(
        this,
        [this, generation] {
            if (generation == generation_) {
                decodeAway(generation);
            }
        },
        Qt::QueuedConnection);
}

void CachedThumbModel::decodeAway(quint64 generation) {
    ++decodes_;
    auto* watcher = new QFutureWatcher<ThumbCache::Picture>(this);
    connect(watcher, &QFutureWatcher<ThumbCache::Picture>::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        if (generation != generation_) {
            return;
        }
        const ThumbCache::Picture picture = watcher->result();
        settle(picture.key, !picture.image.isNull(), true);
    });
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(),
                                         [path = path_, poster = poster_] { return decodeOf(path, poster); }));
}

void CachedThumbModel::settle(const QString& key, bool decoded, bool fades) {
    // Whether it fades is known before what it shows changes.
    setFades(fades);
    phase_ = decoded ? Phase::shown : Phase::failed;
    source_ = decoded ? ThumbImages::addressOf(key) : QUrl();
    emit phaseChanged();
}

void CachedThumbModel::setFades(bool fades) {
    if (fades_ != fades) {
        fades_ = fades;
        emit fadesChanged();
    }
}
