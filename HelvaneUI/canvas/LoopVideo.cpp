#include "HelvaneUI/canvas/LoopVideo.h"

#include "HelvaneUI/canvas/MediaTileTexts.h"

#include <QFileInfo>

#include <QQuickWindow>

LoopVideo::LoopVideo(QQuickItem* parent) : QQuickItem(parent) {}

LoopVideo::~LoopVideo() {
    QObject::disconnect(frames_);
    if (player_) {
        player_->stop();
    }
}

void LoopVideo::setAddress(const QUrl& address) {
    if (address_ == address) {
        return;
    }
    address_ = address;
    emit addressChanged();
    remake();
}

void LoopVideo::setVideoOutput(QObject* output) {
    if (videoOutput_ == output) {
        return;
    }
    videoOutput_ = output;
    emit videoOutputChanged();
    if (player_) {
        player_->setVideoOutput(output);
    }
}

void LoopVideo::setLive(bool live) {
    if (live_ == live) {
        return;
    }
    live_ = live;
    emit liveChanged();
    remake();
}

void LoopVideo::componentComplete() {
    QQuickItem::componentComplete();
    remake();
}

void LoopVideo::remake() {
    if (!isComponentComplete()) {
        return;
    }
    if (player_) {
        player_->stop();
    }
    loading_.cancel();
    player_.reset();
    setProblem({});
    if (onScreen_) {
        onScreen_ = false;
        emit onScreenChanged();
    }
    look();
}

void LoopVideo::make() {
    // Muted for good: the player has no sound output at all, so it neither
    // plays into nor watches the desktop's sound server.
    player_ = std::make_unique<QMediaPlayer>();
    player_->setLoops(QMediaPlayer::Infinite);
    connect(player_.get(), &QMediaPlayer::errorOccurred, this, &LoopVideo::fail);
    connect(player_.get(), &QMediaPlayer::mediaStatusChanged, this, &LoopVideo::loaded);
    loading_ = platform::Clock::shared().after(loadingLimit, this, [this] {
        if (player_ && player_->mediaStatus() == QMediaPlayer::LoadingMedia && problem_.isEmpty()) {
            setProblem(mediatiletexts::videoDidNotLoad());
        }
    });
    player_->setVideoOutput(videoOutput_.data());
    player_->setSource(address_);
    ++playersMade_;
}

void LoopVideo::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange) {
        watchWindow(value.window);
    }
    if (change == ItemSceneChange || change == ItemVisibleHasChanged) {
        look();
    }
}

void LoopVideo::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    look();
}

void LoopVideo::watchWindow(QQuickWindow* window) {
    QObject::disconnect(frames_);
    // A scroll moves an ancestor, not this item: each frame the window
    // draws, the item looks again where it is.
    if (window) {
        frames_ = connect(window, &QQuickWindow::afterAnimating, this, &LoopVideo::look);
    }
}

bool LoopVideo::seen(const QQuickItem& item) {
    const QQuickWindow* window = item.window();
    if (!window || !window->isExposed() || !item.isVisible() || item.width() <= 0 || item.height() <= 0) {
        return false;
    }
    QRectF area = item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
    area &= QRectF(0, 0, window->width(), window->height());
    for (const QQuickItem* above = item.parentItem(); above && !area.isEmpty(); above = above->parentItem()) {
        if (above->clip()) {
            area &= above->mapRectToScene(QRectF(0, 0, above->width(), above->height()));
        }
    }
    return !area.isEmpty();
}

void LoopVideo::look() {
    const bool playable = isComponentComplete() && live_ && address_.isValid() && !address_.isEmpty();
    const bool now = playable && seen(*this);
    if (now == onScreen_) {
        return;
    }
    // The player is made the first time the tile is seen, by then settled
    // in its window (which may make it a still picture, with no player).
    if (now && !player_) {
        make();
    }
    onScreen_ = now;
    if (now) {
        player_->play();
    } else {
        player_->pause();
    }
    emit onScreenChanged();
}

void LoopVideo::fail(QMediaPlayer::Error error, const QString& detail) {
    if (error == QMediaPlayer::NoError) {
        return;
    }
    // A file gone since the tile was made is said plainly: the player's own
    // account of it speaks of its pipeline's states.
    if (address_.isLocalFile() && !QFileInfo::exists(address_.toLocalFile())) {
        setProblem(mediatiletexts::videoGone());
        return;
    }
    setProblem(mediatiletexts::videoCannotPlay(error, detail));
}

void LoopVideo::loaded(QMediaPlayer::MediaStatus status) {
    const bool in = status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferingMedia ||
                    status == QMediaPlayer::BufferedMedia;
    if (in && problem_ == mediatiletexts::videoDidNotLoad()) {
        setProblem({});
    }
}

void LoopVideo::setProblem(const QString& problem) {
    if (problem_ == problem) {
        return;
    }
    problem_ = problem;
    emit problemChanged();
}
