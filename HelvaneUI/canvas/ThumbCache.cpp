/*
 * Shares decoded pictures between threads through one cache behind a mutex. decode() looks the
 * file up by key, reads it on a miss and inserts the result. The lock is held for cache access
 * only, not while decoding, so a slow file doesn't hold up the others; two threads may decode the
 * same file, and the later insert replaces the earlier.
 */
#include "HelvaneUI/canvas/ThumbCache.h"

#include "Platform/images/QtImageCodec.h"

#include <QCache>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <sys/stat.h>

#include <algorithm>

namespace {

struct Store {
    QMutex lock;
    QCache<QString, QImage> pictures{ThumbCache::mostBytes};
};

Store& store() {
    static Store shared;
    return shared;
}

}  // namespace

QString ThumbCache::key(const QString& path) {
    struct stat status {};
    const long long seconds =
        ::stat(QFile::encodeName(path).constData(), &status) == 0 ? static_cast<long long>(status.st_mtim.tv_sec) : 0;
    return path + u'#' + QString::number(seconds);
}

QImage ThumbCache::cached(const QString& key) {
    Store& shared = store();
    const QMutexLocker locked(&shared.lock);
    // The cache owns this object and may delete it on a later insert, so the image is copied while
    // the lock is held.
    const QImage* image = shared.pictures.object(key);
    return image ? *image : QImage();
}

qsizetype ThumbCache::costOf(const QImage& image) {
    // The floor is 268435456 / 120 = 2236962 bytes, so 120 small pictures fit and a 121st pushes
    // an old one out.
    return std::max(image.sizeInBytes(), mostBytes / mostEntries);
}

ThumbCache::Picture ThumbCache::decode(const QString& path, int maxPixel) {
    const QString firstKey = key(path);
    if (QImage hit = cached(firstKey); !hit.isNull()) {
        return {firstKey, std::move(hit)};
    }
    // A pipe or a device could hang the read or never end.
    if (!QFileInfo(path).isFile()) {
        return {firstKey, {}};
    }
    const std::optional<platform::RgbaImage> decoded = platform::QtImageCodec().load(path, maxPixel);
    QImage image = decoded ? platform::QtImageCodec::imageOf(*decoded) : QImage();
    // A file changed since the lookup is stored under its newer time.
    const QString storedKey = key(path);
    if (image.isNull()) {
        return {storedKey, {}};
    }
    insert(storedKey, image);
    return {storedKey, std::move(image)};
}

void ThumbCache::insert(const QString& key, const QImage& image) {
    if (image.isNull()) {
        return;
    }
    Store& shared = store();
    const QMutexLocker locked(&shared.lock);
    // The cache takes ownership of the new image and evicts the least recently used entries to
    // make room.
    shared.pictures.insert(key, new QImage(image), costOf(image));
}

int ThumbCache::count() {
    Store& shared = store();
    const QMutexLocker locked(&shared.lock);
    return static_cast<int>(shared.pictures.count());
}

qsizetype ThumbCache::cost() {
    Store& shared = store();
    const QMutexLocker locked(&shared.lock);
    return shared.pictures.totalCost();
}
