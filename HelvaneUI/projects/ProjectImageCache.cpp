/*
 * Answers picture lookups from memory and reads files on a small thread pool. `image` compares the
 * file's current stamp with the stored one and, when they differ, marks the entry as decoding and
 * queues `decode`, whose task writes the picture back and emits `landed`. `lock_` guards the
 * entries, the order of use and the counter, and is not held while a picture is being read.
 */
#include "HelvaneUI/projects/ProjectImageCache.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMutexLocker>

ProjectImageCache::ProjectImageCache(Decoder decoder, int mostEntries, QObject* parent)
    : QObject(parent), decoder_(std::move(decoder)), mostEntries_(mostEntries) {
    if (!decoder_) {
        decoder_ = [](const QString& path) { return readPicture(path); };
    }
    pool_.setMaxThreadCount(2);
}

ProjectImageCache::~ProjectImageCache() {
    // Queued tasks use `this`, so they must finish before the members go.
    pool_.waitForDone();
}

ProjectImageCache& ProjectImageCache::shared() {
    // Never destroyed: views on any thread may still ask while the process
    // ends.
    static auto* cache = new ProjectImageCache();
    return *cache;
}

ProjectImageCache::Stamp ProjectImageCache::stampOf(const QString& path) {
    const QFileInfo file(path);
    if (!file.exists()) {
        return {};
    }
    return {file.lastModified().toMSecsSinceEpoch(), file.size()};
}

std::optional<QImage> ProjectImageCache::image(const QString& path) {
    if (path.isEmpty()) {
        return std::nullopt;
    }
    // The file system is asked before the lock is taken, so a slow disk does not hold up other
    // lookups.
    const Stamp stamp = stampOf(path);
    QMutexLocker locked(&lock_);
    if (mostEntries_ > 0) {
        used_.removeOne(path);
        used_.append(path);
    }
    const auto found = entries_.find(path);
    if (found != entries_.end() && found->stamp == stamp) {
        // Decoded, failed (remembered as no picture) or being read.
        return found->picture;
    }
    Entry& entry = entries_[path];
    entry.stamp = stamp;
    entry.decoding = true;
    ++decodes_;
    // Copied before the trimming, because removing entries from a QHash can invalidate the
    // reference `entry`. For a changed file this is the earlier picture.
    const std::optional<QImage> shown = entry.picture;
    forgetBeyondBound();
    locked.unlock();
    decode(path, stamp);
    return shown;
}

void ProjectImageCache::decode(const QString& path, Stamp stamp) {
    pool_.start([this, path, stamp] {
        std::optional<QImage> picture = decoder_(path);
        {
            QMutexLocker locked(&lock_);
            const auto found = entries_.find(path);
            // A later lookup saw the file changed again: its own decode
            // answers. A path forgotten meanwhile is asked for again.
            if (found != entries_.end()) {
                // If the file changed from stamp A to B during the read, the task for A leaves the
                // entry to the task for B and emits nothing.
                if (!(found->stamp == stamp)) {
                    return;
                }
                found->decoding = false;
                found->picture = std::move(picture);
            }
        }
        // Emitted on the pool's thread with the lock released, so a directly connected slot can
        // call `image` again.
        emit landed(path);
    });
}

void ProjectImageCache::forgetBeyondBound() {
    while (mostEntries_ > 0 && used_.size() > mostEntries_) {
        entries_.remove(used_.takeFirst());
    }
}

std::optional<QImage> ProjectImageCache::readPicture(const QString& path, int side) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > side || size.height() > side)) {
        // A 400 by 100 picture becomes 192 by 48 at side 192. The box is square, so a later
        // quarter turn still fits it.
        reader.setScaledSize(size.scaled(side, side, Qt::KeepAspectRatio));
    }
    QImage picture = reader.read();
    if (picture.isNull()) {
        return std::nullopt;
    }
    return picture;
}

bool ProjectImageCache::pending(const QString& path) const {
    QMutexLocker locked(&lock_);
    // `value` yields a default entry for an unknown path, so the answer is false and nothing is
    // inserted.
    return entries_.value(path).decoding;
}

int ProjectImageCache::decodes() const {
    QMutexLocker locked(&lock_);
    return decodes_;
}
