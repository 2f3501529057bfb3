#include "HelvaneUI/foundation/ShadowPictures.h"

#include "HelvaneUI/foundation/ShadowImage.h"

#include <QCache>
#include <QMutex>

namespace {

// Enough for every style and size on screen at once; a picture costs its
// pixels' bytes.
constexpr qsizetype cacheBytes = 8 * 1024 * 1024;

}  // namespace

QImage ShadowPictures::picture(const Key& key) {
    static QMutex lock;
    static QCache<Key, QImage> pictures(cacheBytes);
    {
        const QMutexLocker held(&lock);
        if (const QImage* kept = pictures.object(key)) {
            return *kept;
        }
    }
    const QImage drawn = ShadowImage::render(key.shape, key.corner, QColor::fromRgb(key.colour), key.blur, key.scale);
    const QMutexLocker held(&lock);
    pictures.insert(key, new QImage(drawn), qMax<qsizetype>(1, drawn.sizeInBytes()));
    return drawn;
}
