#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <functional>
#include <optional>

// The pictures of projects, read from their files, for the whole process. A
// lookup may come from any thread and never waits for a file: it gives the
// picture already decoded, or nothing, and starts one decode in the
// background for a path it has no answer for; `landed` tells when it is
// in. An entry is kept under its path with the file's modification time and
// size, so a picture rewritten on disk is decoded anew and a failed read is
// not repeated until the file changes (a file created later shows up).
class ProjectImageCache : public QObject {
    Q_OBJECT

public:
    // Reads one picture; called on a background thread.
    using Decoder = std::function<std::optional<QImage>(const QString& path)>;

    // The longer side of a decoded picture in pixels: the largest avatar
    // drawn at twice its points.
    static constexpr int largestSide = 192;

    // Without a decoder it reads pictures with `readPicture`; a bound of 0
    // keeps every path.
    explicit ProjectImageCache(Decoder decoder = {}, int mostEntries = 0, QObject* parent = nullptr);
    // Waits for the decodes still running.
    ~ProjectImageCache() override;

    // The process's cache.
    static ProjectImageCache& shared();

    // The picture of the file at the path, or nothing while it is being
    // read, when it cannot be read or when the path is empty.
    std::optional<QImage> image(const QString& path);

    // The picture of an image file with its orientation applied and its
    // longer side at most `side`, under Qt's allocation limit.
    static std::optional<QImage> readPicture(const QString& path, int side = largestSide);

    // Whether a decode of the path is under way.
    bool pending(const QString& path) const;

    // How many decodes were started, for the tests of the cache.
    int decodes() const;

signals:
    // A decode of the path ended, with a picture or without.
    void landed(const QString& path);

private:
    struct Stamp {
        qint64 modified = -1;
        qint64 bytes = -1;
        bool operator==(const Stamp&) const = default;
    };
    struct Entry {
        Stamp stamp;
        bool decoding = false;
        // The decoded picture; nothing after a failed read. While a changed
        // file is read again, its earlier picture.
        std::optional<QImage> picture;
    };

    static Stamp stampOf(const QString& path);
    void decode(const QString& path, Stamp stamp);

    void forgetBeyondBound();

    Decoder decoder_;
    int mostEntries_ = 0;
    mutable QMutex lock_;
    QHash<QString, Entry> entries_;
    // The paths, the one asked for last at the end; kept only with a bound.
    QStringList used_;
    int decodes_ = 0;
    QThreadPool pool_;
};
