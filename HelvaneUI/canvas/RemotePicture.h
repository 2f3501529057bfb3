#pragma once

#include "HelvaneUI/canvas/CachedThumbModel.h"
#include "HelvaneUI/foundation/BoundedDownload.h"
#include "Platform/clock/Clock.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QNetworkAccessManager;
class QNetworkReply;

// A picture on the web that a media tile shows, fetched here rather than by
// QML: an https address only, never redirected to another scheme, at most
// 20 MB, given up after 30 s, and decoded away from the GUI thread to at
// most 1100 pixels on its longer side, orientation applied. The picture is
// kept in the thumbnail cache under its address, so another tile of the
// same address shows it at once; a failure is never kept. Only a `live`
// view fetches (never a still picture), once it has settled in its window. A new address starts again; a late answer for an old
// one is dropped.
class RemotePicture : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl address READ address WRITE setAddress NOTIFY addressChanged)
    Q_PROPERTY(bool live READ live WRITE setLive NOTIFY liveChanged)
    Q_PROPERTY(CachedThumbModel::Phase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(QUrl source READ source NOTIFY phaseChanged)

public:
    using Phase = CachedThumbModel::Phase;

    static constexpr qint64 largestDownload = qint64(20) * 1024 * 1024;
    static constexpr platform::Milliseconds downloadTime{30'000};

    explicit RemotePicture(QObject* parent = nullptr);
    ~RemotePicture() override;

    QUrl address() const { return address_; }
    void setAddress(const QUrl& address);
    bool live() const { return live_; }
    void setLive(bool live);
    Phase phase() const { return phase_; }
    QUrl source() const { return source_; }
    // The downloads started so far.
    int fetches() const { return fetches_; }

    // The cache's key of a picture fetched from the address.
    static QString keyOf(const QUrl& address);

signals:
    void addressChanged();
    void liveChanged();
    void phaseChanged();

private:
    void start();
    void fetch();
    void received(QNetworkReply& reply);
    void settle(bool shown);

    QUrl address_;
    bool live_ = true;
    Phase phase_ = Phase::loading;
    QUrl source_;
    QNetworkAccessManager* network_ = nullptr;
    BoundedDownload download_;
    quint64 generation_ = 0;
    int fetches_ = 0;
};
