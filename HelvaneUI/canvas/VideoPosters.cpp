#include "HelvaneUI/canvas/VideoPosters.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

QString VideoPosters::keyOf(const QString& path) {
    return ThumbCache::key(path) + QStringLiteral("#poster");
}

ThumbCache::Picture VideoPosters::decode(const QString& path) {
    const QString key = keyOf(path);
    if (QImage hit = ThumbCache::cached(key); !hit.isNull()) {
        return {key, std::move(hit)};
    }
    QImage poster = QFileInfo(path).isFile() ? grab(path) : QImage();
    if (!poster.isNull() && std::max(poster.width(), poster.height()) > ThumbCache::largestSide) {
        poster = poster.scaled(ThumbCache::largestSide, ThumbCache::largestSide, Qt::KeepAspectRatio,
                               Qt::SmoothTransformation);
    }
    const QString storedKey = keyOf(path);
    ThumbCache::insert(storedKey, poster);
    return {storedKey, std::move(poster)};
}

QImage VideoPosters::grab(const QString& path) {
    // The player plays from the start into a sink of its own, and the first
    // frame half a second after the first one is the poster. (A jump to
    // 0.5 s while the pipeline starts up fails with GStreamer, and a frame's
    // time may carry the file's start offset.)
    QMediaPlayer player;
    QVideoSink sink;
    player.setVideoSink(&sink);
    QEventLoop loop;
    QImage poster;
    qint64 first = -1;
    QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &loop, [&](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::LoadedMedia && player.playbackState() != QMediaPlayer::PlayingState) {
            player.play();
        } else if (status == QMediaPlayer::InvalidMedia || status == QMediaPlayer::EndOfMedia) {
            loop.quit();
        }
    });
    QObject::connect(&player, &QMediaPlayer::errorOccurred, &loop, [&] { loop.quit(); });
    QObject::connect(&sink, &QVideoSink::videoFrameChanged, &loop, [&](const QVideoFrame& frame) {
        if (!frame.isValid()) {
            return;
        }
        if (first < 0) {
            first = frame.startTime();
        }
        // A millisecond early still counts: frame times are rounded.
        if (frame.startTime() - first >= frameAt * 1000 - 1000) {
            // The frame's picture comes out turned as the file asks.
            poster = frame.toImage();
            loop.quit();
        }
    });
    QTimer::singleShot(grabTime, &loop, &QEventLoop::quit);
    player.setSource(QUrl::fromLocalFile(path));
    loop.exec();
    player.stop();
    return poster;
}
