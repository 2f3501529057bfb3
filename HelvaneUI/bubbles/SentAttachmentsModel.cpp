/*
 * Builds the strip's items from a list of paths, with pictures taken from a cache that all models
 * share. Setting the paths or the height, or a picture landing in the cache, emits `itemsChanged`,
 * after which `items` is built anew from the current state. Opening a path tries the default
 * application first and falls back to its folder.
 */
#include "HelvaneUI/bubbles/SentAttachmentsModel.h"

#include "HelvaneUI/foundation/SymbolName.h"
#include "HelvaneUI/projects/FileThumbModel.h"
#include "HelvaneUI/projects/ProjectImageCache.h"
#include "Platform/desktop/FileManager.h"
#include "Platform/workspace/Workspace.h"

#include <QSet>
#include <QVariantMap>

namespace {

// The longer side of a decoded attachment picture in pixels.
constexpr int pictureSide = 320;
constexpr int keptPictures = 64;

// The path is taken by value because the coroutine may suspend after the caller's reference has
// gone; the callback likewise lives in the coroutine's frame until `reveal` ends.
QCoro::Task<> showInFolder(QString path) {
    const std::function<bool(const QUrl&)> openFolder = [](const QUrl& folder) {
        return platform::Workspace::openFolder(folder);
    };
    co_await platform::FileManager::reveal(path, openFolder);
}

}  // namespace

SentAttachmentsModel::SentAttachmentsModel(QObject* parent) : QObject(parent) {
    connect(&pictures(), &ProjectImageCache::landed, this, [this](const QString& path) {
        // The cache reports landings for every strip, so a model ignores paths that it does not
        // show.
        if (paths_.contains(path)) {
            emit itemsChanged();
        }
    });
}

ProjectImageCache& SentAttachmentsModel::pictures() {
    // Never destroyed, as the project pictures.
    static auto* cache = new ProjectImageCache(
        [](const QString& path) { return ProjectImageCache::readPicture(path, pictureSide); }, keptPictures);
    return *cache;
}

bool SentAttachmentsModel::isImage(const QString& path) {
    static const QSet<QString> pictures{QStringLiteral("png"),  QStringLiteral("jpg"),  QStringLiteral("jpeg"),
                                        QStringLiteral("gif"),  QStringLiteral("heic"), QStringLiteral("webp"),
                                        QStringLiteral("tiff"), QStringLiteral("bmp")};
    const QString name = FileThumbModel::nameOf(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    // "Trip.HEIC" gives "heic" and matches; a name without a dot gives -1 and is no image. Only
    // the name is examined, never the content.
    return dot >= 0 && pictures.contains(name.mid(dot + 1).toLower());
}

void SentAttachmentsModel::setPaths(const QStringList& paths) {
    if (paths_ == paths) {
        return;
    }
    paths_ = paths;
    emit itemsChanged();
}

void SentAttachmentsModel::setHeight(double height) {
    if (height_ == height) {
        return;
    }
    height_ = height;
    emit itemsChanged();
}

QVariantList SentAttachmentsModel::items() const {
    QVariantList items;
    for (const QString& path : paths_) {
        QVariantMap item{{QStringLiteral("path"), path}, {QStringLiteral("name"), FileThumbModel::nameOf(path)}};
        const bool image = isImage(path);
        // Chip is the starting point, so an image that has neither a picture nor a pending decode
        // ends up as a chip with the photo symbol.
        QString kind = QStringLiteral("chip");
        if (image) {
            const std::optional<QImage> picture = pictures().image(path);
            if (picture) {
                kind = QStringLiteral("thumbnail");
                item.insert(QStringLiteral("picture"), *picture);
            } else if (pictures().pending(path)) {
                kind = QStringLiteral("pending");
            }
        }
        item.insert(QStringLiteral("kind"), kind);
        item.insert(QStringLiteral("symbol"), image ? symbolName("photo") : symbolName("doc"));
        // Every item carries this width, chips included; at the default height of 44 it is 57.2.
        item.insert(QStringLiteral("width"), thumbnailWidth(height_));
        items.append(item);
    }
    return items;
}

void SentAttachmentsModel::open(const QString& path) {
    if (platform::Workspace::openFile(path)) {
        return;
    }
    // The returned task is dropped on purpose: a QCoro task starts at once and runs on without an
    // owner.
    showInFolder(path);
}
