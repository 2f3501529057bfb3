/*
 * Serves cached thumbnails to QML by carrying the cache key inside the image address. addressOf
 * encodes the key, and requestImage decodes the id it is handed and looks the key up in
 * ThumbCache.
 */
#include "HelvaneUI/canvas/ThumbImages.h"

#include "HelvaneUI/canvas/ThumbCache.h"

#include <QQmlEngine>

namespace {

// addressOf and keyOf must use the same options, or keys would not come back unchanged.
constexpr auto keyEncoding = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

}  // namespace

ThumbImages::ThumbImages() : QQuickImageProvider(QQuickImageProvider::Image) {}

void ThumbImages::installOn(QQmlEngine& engine) {
    const QString name = QString::fromLatin1(providerName);
    if (!engine.imageProvider(name)) {
        // The engine takes ownership of the provider, so nothing here deletes it.
        engine.addImageProvider(name, new ThumbImages);
    }
}

QUrl ThumbImages::addressOf(const QString& key) {
    return QUrl(QStringLiteral("image://%1/%2")
                    .arg(QString::fromLatin1(providerName), QString::fromLatin1(key.toUtf8().toBase64(keyEncoding))));
}

QString ThumbImages::keyOf(const QString& id) {
    const auto decoded = QByteArray::fromBase64Encoding(id.toLatin1(), keyEncoding);
    return decoded ? QString::fromUtf8(*decoded) : QString();
}

QImage ThumbImages::requestImage(const QString& id, QSize* size, const QSize& /*requestedSize*/) {
    QImage image = ThumbCache::cached(keyOf(id));
    if (size) {
        *size = image.size();
    }
    return image;
}
