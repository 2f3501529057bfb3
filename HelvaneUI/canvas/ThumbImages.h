#pragma once

#include <QQuickImageProvider>
#include <QString>
#include <QUrl>

class QQmlEngine;

// The pictures of the thumbnail cache as QML's images read them: the
// address "image://helvanethumbs/<key>", the key written in base64url so
// that no character of a path means anything in the address. A key the
// cache does not hold gives no picture.
class ThumbImages : public QQuickImageProvider {
public:
    static constexpr const char* providerName = "helvanethumbs";

    ThumbImages();

    // Adds the provider to the engine unless it has it already.
    static void installOn(QQmlEngine& engine);
    static QUrl addressOf(const QString& key);
    static QString keyOf(const QString& id);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
