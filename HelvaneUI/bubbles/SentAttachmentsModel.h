#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class ProjectImageCache;

// The items of a sent message's attachment strip, one per path in order:
// a picture file's thumbnail once its decode in the background ends with a
// picture (a placeholder of the thumbnail's size until then), else a chip
// with the file's name. A click opens the file in its default application
// when it is a document; anything else (a program, a script, a desktop
// entry, a missing path) is shown in its folder instead, since the paths
// of a turn may come from another device.
class SentAttachmentsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList paths READ paths WRITE setPaths NOTIFY itemsChanged)
    Q_PROPERTY(double height READ height WRITE setHeight NOTIFY itemsChanged)
    // Each: "path", "name", "kind" ("pending", "thumbnail" or "chip"),
    // "symbol" (of a chip), "picture" (of a thumbnail), "width".
    Q_PROPERTY(QVariantList items READ items NOTIFY itemsChanged)

public:
    explicit SentAttachmentsModel(QObject* parent = nullptr);

    // Picture files by their extension (after the last dot of the last
    // component, in lower case).
    static bool isImage(const QString& path);
    // The width of a thumbnail `height` high.
    static double thumbnailWidth(double height) { return height * 1.3; }
    // The decoded pictures of the strips, a bounded number kept.
    static ProjectImageCache& pictures();

    QStringList paths() const { return paths_; }
    void setPaths(const QStringList& paths);
    double height() const { return height_; }
    void setHeight(double height);
    QVariantList items() const;

    Q_INVOKABLE static void open(const QString& path);

signals:
    void itemsChanged();

private:
    QStringList paths_;
    double height_ = 44;
};
