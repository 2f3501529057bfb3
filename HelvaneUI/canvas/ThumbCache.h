#pragma once

#include <QImage>
#include <QString>

// The one process-wide memory cache of downscaled pictures of local image
// files, and the decoding that fills it. An entry's key is the file's path
// with the whole second it was last changed ("path#seconds", 0 when the
// file cannot be read), so a file rewritten a second or more later is
// decoded again while the old entry ages out. At most 120 pictures and
// 256 MB stay: every entry costs its bytes, and at least a 120th of the
// byte limit, so that one limit keeps both. A failed decode is never
// stored. Every function may be called from any thread.
class ThumbCache {
public:
    ThumbCache() = delete;

    static constexpr int largestSide = 1100;
    static constexpr int mostEntries = 120;
    static constexpr qsizetype mostBytes = qsizetype(256) * 1024 * 1024;

    // A decoded picture with the key it is stored under; a null image when
    // the file gave none.
    struct Picture {
        QString key;
        QImage image;
    };

    static QString key(const QString& path);
    // The picture stored under the key, or a null image.
    static QImage cached(const QString& key);
    // The picture of the file with its longer side at most maxPixel pixels
    // and its orientation applied: the cached one, else decoded now (only a
    // regular file is read) and stored under the key taken afresh.
    static Picture decode(const QString& path, int maxPixel);
    // Keeps a picture decoded elsewhere under a key of its own.
    static void insert(const QString& key, const QImage& image);

    // What the cache holds now: its entries, and what they cost (their
    // bytes, each at least a 120th of the limit).
    static int count();
    static qsizetype cost();
    // What an entry of that picture costs.
    static qsizetype costOf(const QImage& image);
};
