#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <chrono>
#include <optional>

namespace platform {

// The thumbnail of a file at most `pixels` big, made the first way that
// works: the desktop's own thumbnail cache (the freedesktop one, while its
// entry was made from the file as it is now), the file itself when it is a
// picture, the first page of a PDF (poppler's pdftoppm) or a frame of a
// video (ffmpegthumbnailer). Nothing for anything else, or for a file that
// does not exist or is no regular file. Blocks: call it off the GUI
// thread.
class ThumbnailMaker {
public:
    ThumbnailMaker() = delete;

    static std::optional<QImage> make(const QString& path, QSize pixels,
                                      std::chrono::milliseconds toolLimit = std::chrono::seconds(5));

    // The entry of the freedesktop thumbnail cache for the file (under
    // $XDG_CACHE_HOME/thumbnails), scaled to fit, when one is at least as
    // large as asked (or the largest there is) and its "Thumb::URI" and
    // "Thumb::MTime" name the file as it is now.
    static std::optional<QImage> cached(const QString& absolutePath, QSize pixels);

    // Where the freedesktop cache keeps the thumbnail of a file in a
    // folder ("normal", "large"...): the MD5 of its file URI.
    static QString cachePath(const QString& absolutePath, const QString& folder);

    // The file extensions handed to ffmpegthumbnailer, lower case.
    static bool isVideo(const QString& path);
};

}  // namespace platform
