#pragma once

#include "Platform/clock/Clock.h"

#include <QMediaPlayer>
#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <memory>

// The looping muted player of a video tile, laid over the tile it watches:
// one player per address (a new address gets a new player), repeating its
// video without end, muted (it has no sound output), drawn into `videoOutput` (the
// QML VideoOutput). The player is made the first time the item is seen; it
// plays while the item lies inside the window's visible area and pauses
// when it is scrolled or clipped out of it or hidden. Without `live` (a
// still picture) nothing is made. A video that cannot be played (a file
// gone, damaged or of a kind this computer cannot play) says why in
// `problem` (MediaTileTexts), empty while nothing failed; a new address
// tries again with a new player. A player still loading `loadingLimit`
// after it was made (GStreamer now and then neither loads a damaged file
// nor reports it, and a web address may never answer) says the video did
// not load, on the shared clock (Platform/clock), until it loads after all.
class LoopVideo : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl address READ address WRITE setAddress NOTIFY addressChanged)
    Q_PROPERTY(QObject* videoOutput READ videoOutput WRITE setVideoOutput NOTIFY videoOutputChanged)
    Q_PROPERTY(bool live READ live WRITE setLive NOTIFY liveChanged)
    Q_PROPERTY(bool onScreen READ onScreen NOTIFY onScreenChanged)
    Q_PROPERTY(QString problem READ problem NOTIFY problemChanged)

public:
    static constexpr std::chrono::seconds loadingLimit{30};

    explicit LoopVideo(QQuickItem* parent = nullptr);
    ~LoopVideo() override;

    QUrl address() const { return address_; }
    void setAddress(const QUrl& address);
    QObject* videoOutput() const { return videoOutput_; }
    void setVideoOutput(QObject* output);
    bool live() const { return live_; }
    void setLive(bool live);
    bool onScreen() const { return onScreen_; }
    QString problem() const { return problem_; }

    // The player of the current address, or none.
    QMediaPlayer* player() const { return player_.get(); }
    // The players made so far.
    int playersMade() const { return playersMade_; }

    // Whether a rectangle of the scene is seen: inside the window and every
    // clipping item it lies in.
    static bool seen(const QQuickItem& item);

signals:
    void addressChanged();
    void videoOutputChanged();
    void liveChanged();
    void onScreenChanged();
    void problemChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void componentComplete() override;

private:
    void remake();
    void make();
    void watchWindow(QQuickWindow* window);
    void look();
    void fail(QMediaPlayer::Error error, const QString& detail);
    void loaded(QMediaPlayer::MediaStatus status);
    void setProblem(const QString& problem);

    QUrl address_;
    QPointer<QObject> videoOutput_;
    bool live_ = false;
    bool onScreen_ = false;
    QString problem_;
    std::unique_ptr<QMediaPlayer> player_;
    QMetaObject::Connection frames_;
    platform::ScheduledWork loading_;
    int playersMade_ = 0;
};
