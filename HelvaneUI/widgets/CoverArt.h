#pragma once

#include "HelvaneUI/foundation/BoundedDownload.h"
#include "Platform/clock/Clock.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QUrl>

#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

// The cover picture of the playing track, loaded once per address: a local
// file (a regular file only) or an https address (no redirect to another
// scheme, at most 5 MB, given up after 10 s). The picture is decoded, and
// its blurred backdrop computed, away from the GUI thread; a result whose
// address is no longer the current one is dropped. Any other address, or
// none, clears the picture at once; a failed download keeps the picture
// there was; data or a file that is no picture clears it.
class CoverArt : public QObject {
    Q_OBJECT

public:
    struct Picture {
        QImage image;
        QImage blurred;
    };

    static constexpr qint64 largestDownload = 5 * 1024 * 1024;
    static constexpr platform::Milliseconds downloadTime{10'000};

    explicit CoverArt(QObject* parent = nullptr);
    ~CoverArt() override;

    // The artwork step for the track's address (none without a track).
    void show(const std::optional<QUrl>& address);
    // A picture given up front, for no address.
    void preview(const QImage& image);

    const QImage& picture() const { return picture_.image; }
    const QImage& blurred() const { return picture_.blurred; }
    const std::optional<QUrl>& key() const { return key_; }
    // Downloads started so far, and whether one is under way.
    int fetches() const { return fetches_; }
    bool downloading() const { return download_.underWay(); }

    // The picture in the bytes of an image file, at most 512 pixels on its
    // longer side, with its backdrop; empty when they hold no picture.
    static Picture decode(const QByteArray& bytes);
    static Picture decodeFile(const QString& path);

signals:
    void pictureChanged();

private:
    void fetch(const QUrl& address);
    void received(QNetworkReply& reply, const QUrl& address);
    void decodeInBackground(const QUrl& address, std::function<Picture()> work);
    void apply(const QUrl& address, Picture picture);
    void setPicture(Picture picture);

    std::optional<QUrl> key_;
    Picture picture_;
    QNetworkAccessManager* network_ = nullptr;
    BoundedDownload download_;
    int fetches_ = 0;
};
