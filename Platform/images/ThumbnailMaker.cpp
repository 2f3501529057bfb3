/*
 * Tries the sources of a thumbnail in order of cost: the cache, then Qt's own image reading, and
 * an external program only for files recognised as PDF or video. An empty optional from the cache
 * or the image reader sends make on to the next source. Each source passes its result through
 * fitted, so whatever comes back lies within the requested box. Nothing is written to the cache
 * here.
 */
#include "Platform/images/ThumbnailMaker.h"

#include "Platform/images/ThumbnailTool.h"
#include "Platform/pdf/PdfSignature.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QStandardPaths>
#include <QUrl>

#include <array>

namespace platform {

namespace {

// The floor of 1 keeps the side passed to the tools positive even for an empty size.
int longerSide(QSize pixels) {
    return std::max({pixels.width(), pixels.height(), 1});
}

QImage fitted(const QImage& picture, QSize pixels) {
    // A picture that already fits is returned unchanged, so small ones are never enlarged.
    if (picture.width() <= pixels.width() && picture.height() <= pixels.height()) {
        return picture;
    }
    return picture.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

std::optional<QImage> picture(const QString& path, QSize pixels) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    if (!reader.canRead()) {
        return std::nullopt;
    }
    const QSize size = reader.size();
    // size() ignores the orientation, so the turned result can still be too big. For a box of 256
    // × 128, a 4000 × 3000 photo is read at 170 × 128, turned to 128 × 170, and brought to 96 ×
    // 128 by fitted.
    if (size.isValid() && (size.width() > pixels.width() || size.height() > pixels.height())) {
        reader.setScaledSize(size.scaled(pixels, Qt::KeepAspectRatio));
    }
    QImage read = reader.read();
    if (read.isNull()) {
        return std::nullopt;
    }
    return fitted(read, pixels);
}

std::optional<QImage> pdfPage(const QString& path, QSize pixels, std::chrono::milliseconds limit) {
    // The path is absolute, so it never reads as an option.
    const QString side = QString::number(longerSide(pixels));
    // With -singlefile, pdftoppm adds no page number and writes to the output name plus ".png",
    // which the suffix below must match. The lambda holds side by reference, so the tool must not
    // outlive this function.
    const ThumbnailTool tool{QStringLiteral("pdftoppm"),
                             [&](const QString& output) {
                                 return QStringList{QStringLiteral("-f"),
                                                    QStringLiteral("1"),
                                                    QStringLiteral("-l"),
                                                    QStringLiteral("1"),
                                                    QStringLiteral("-singlefile"),
                                                    QStringLiteral("-png"),
                                                    QStringLiteral("-scale-to"),
                                                    side,
                                                    path,
                                                    output};
                             },
                             QStringLiteral(".png"), limit};
    const std::optional<QImage> page = tool.run();
    // The tool scales to a square of the longer side, which can exceed the box: for 200 × 100, a
    // square page arrives as 200 × 200 and leaves as 100 × 100.
    return page ? std::optional(fitted(*page, pixels)) : std::nullopt;
}

std::optional<QImage> videoFrame(const QString& path, QSize pixels, std::chrono::milliseconds limit) {
    const QString side = QString::number(longerSide(pixels));
    // The output name carries no extension, so -c png states the format; ThumbnailTool::run reads
    // the result as PNG.
    const ThumbnailTool tool{QStringLiteral("ffmpegthumbnailer"),
                             [&](const QString& output) {
                                 return QStringList{QStringLiteral("-i"), path,
                                                    QStringLiteral("-o"), output,
                                                    QStringLiteral("-c"), QStringLiteral("png"),
                                                    QStringLiteral("-s"), side};
                             },
                             QString(), limit};
    const std::optional<QImage> frame = tool.run();
    return frame ? std::optional(fitted(*frame, pixels)) : std::nullopt;
}

}  // namespace

bool ThumbnailMaker::isVideo(const QString& path) {
    static const std::array<QString, 7> videos{QStringLiteral("mp4"), QStringLiteral("mov"),  QStringLiteral("m4v"),
                                               QStringLiteral("mkv"), QStringLiteral("webm"), QStringLiteral("avi"),
                                               QStringLiteral("mpg")};
    // Only the name is looked at, not the contents, and MP4 counts like mp4.
    const QString extension = QFileInfo(path).suffix().toLower();
    return std::find(videos.begin(), videos.end(), extension) != videos.end();
}

QString ThumbnailMaker::cachePath(const QString& absolutePath, const QString& folder) {
    const QByteArray uri = QUrl::fromLocalFile(absolutePath).toEncoded();
    const QByteArray name = QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex();
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/thumbnails/") +
           folder + u'/' + QString::fromLatin1(name) + QStringLiteral(".png");
}

std::optional<QImage> ThumbnailMaker::cached(const QString& absolutePath, QSize pixels) {
    struct Folder {
        const char* name;
        int side;
    };
    static constexpr std::array<Folder, 4> folders{
        {{"normal", 128}, {"large", 256}, {"x-large", 512}, {"xx-large", 1024}}};
    const QFileInfo file(absolutePath);
    // Built the same way as in cachePath. The encoded form is plain ASCII, so the Latin-1
    // conversion loses nothing.
    const QString uri = QString::fromLatin1(QUrl::fromLocalFile(absolutePath).toEncoded());
    const QString modified = QString::number(file.lastModified().toSecsSinceEpoch());
    const int wanted = longerSide(pixels);
    // The smallest folder that is large enough first, then the larger ones,
    // then the smaller ones from the largest down.
    std::vector<Folder> order;
    for (const Folder& folder : folders) {
        if (folder.side >= wanted) {
            order.push_back(folder);
        }
    }
    // For a wanted side of 200 the order is large, x-large, xx-large, normal. For 2000 the first
    // loop adds nothing, and this one runs from xx-large down to normal.
    for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
        if (folder->side < wanted) {
            order.push_back(*folder);
        }
    }
    for (const Folder& folder : order) {
        // The keys hold "::", which the reader's text of the header splits:
        // they are read from the picture's own texts.
        QImageReader reader(cachePath(absolutePath, QString::fromLatin1(folder.name)), "png");
        const QImage read = reader.canRead() ? reader.read() : QImage();
        // The modification time is compared in whole seconds. A stale entry or one without these
        // texts is passed over, and the search goes on in the next folder.
        if (!read.isNull() && read.text(QStringLiteral("Thumb::URI")) == uri &&
            read.text(QStringLiteral("Thumb::MTime")) == modified) {
            return fitted(read, pixels);
        }
    }
    return std::nullopt;
}

std::optional<QImage> ThumbnailMaker::make(const QString& path, QSize pixels, std::chrono::milliseconds toolLimit) {
    const QFileInfo file(path);
    if (!file.isFile() || pixels.isEmpty()) {
        return std::nullopt;
    }
    // The cache's URI and the tools' arguments both need the absolute path.
    const QString absolute = file.absoluteFilePath();
    if (std::optional<QImage> found = cached(absolute, pixels)) {
        return found;
    }
    if (std::optional<QImage> read = picture(absolute, pixels)) {
        return read;
    }
    // Once a file counts as a PDF, the tool's answer is final: a failure there does not lead on to
    // the video check.
    if (PdfSignature::isPdf(absolute)) {
        return pdfPage(absolute, pixels, toolLimit);
    }
    if (isVideo(absolute)) {
        return videoFrame(absolute, pixels, toolLimit);
    }
    return std::nullopt;
}

}  // namespace platform
