#include "HelvaneUI/widgets/CoverArt.h"

#include "HelvaneUI/foundation/BoundedDownload.h"
#include "HelvaneUI/widgets/CoverBackdrop.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;

namespace {

// Covers are drawn at most 56 points wide; a larger picture is cut down
// while it is read.
constexpr int largestSide = 512;

CoverArt::Picture pictureFrom(QIODevice* device) {
    QImageReader reader(device);
    const QSize size = reader.size();
    if (size.isValid() && std::max(size.width(), size.height()) > largestSide) {
        reader.setScaledSize(size.scaled(largestSide, largestSide, Qt::KeepAspectRatio));
    }
    QImage image = reader.read();
    if (image.isNull()) {
        return {};
    }
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    QImage blurred = coverbackdrop::of(image);
    return {std::move(image), std::move(blurred)};
}

}  // namespace

CoverArt::CoverArt(QObject* parent) : QObject(parent) {}

CoverArt::~CoverArt() = default;

CoverArt::Picture CoverArt::decode(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return pictureFrom(&buffer);
}

CoverArt::Picture CoverArt::decodeFile(const QString& path) {
    // Only a regular file is read: a pipe or a device could hang the read
    // or never end.
    if (!QFileInfo(path).isFile()) {
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return pictureFrom(&file);
}

void CoverArt::preview(const QImage& image) {
    setPicture({image, coverbackdrop::of(image)});
}

void CoverArt::show(const std::optional<QUrl>& address) {
    if (address == key_) {
        return;
    }
    key_ = address;
    download_.drop();
    if (!address || !address->isValid()) {
        setPicture({});
    } else if (address->isLocalFile()) {
        const QString path = address->toLocalFile();
        decodeInBackground(*address, [path] { return decodeFile(path); });
    } else if (address->scheme() == u"https"_s) {
        fetch(*address);
    } else {
        // A player may name any address (a page, a host inside the network):
        // only secure web addresses are fetched.
        setPicture({});
    }
}

void CoverArt::fetch(const QUrl& address) {
    if (!network_) {
        network_ = new QNetworkAccessManager(this);
    }
    download_.start(*network_, address, largestDownload, downloadTime, this,
                    [this, address](QNetworkReply& reply) { received(reply, address); });
    ++fetches_;
}

void CoverArt::received(QNetworkReply& reply, const QUrl& address) {
    // A failed download keeps the picture there was.
    if (reply.error() != QNetworkReply::NoError || key_ != address) {
        return;
    }
    const QByteArray bytes = reply.readAll();
    if (bytes.size() > largestDownload) {
        return;
    }
    decodeInBackground(address, [bytes] { return decode(bytes); });
}

void CoverArt::decodeInBackground(const QUrl& address, std::function<Picture()> work) {
    auto* watcher = new QFutureWatcher<Picture>(this);
    connect(watcher, &QFutureWatcher<Picture>::finished, this, [this, watcher, address] {
        watcher->deleteLater();
        apply(address, watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(std::move(work)));
}

void CoverArt::apply(const QUrl& address, Picture picture) {
    // The track has moved on to another cover since this one was asked for.
    if (key_ != address) {
        return;
    }
    setPicture(std::move(picture));
}

void CoverArt::setPicture(Picture picture) {
    if (picture.image.isNull() && picture_.image.isNull()) {
        return;
    }
    picture_ = std::move(picture);
    emit pictureChanged();
}
