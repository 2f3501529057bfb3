/*
 * Turns files and RgbaImage buffers into QImages, works on those, and turns the results back into
 * buffers. load picks a decoder by file extension, while scaled, draw and png all start from
 * imageOf, which rejects buffers of the wrong size. Failures travel as null QImages, which bytesOf
 * turns into an empty optional. No state is kept between calls.
 */
#include "Platform/images/QtImageCodec.h"

#include "Platform/images/HeifPicture.h"
#include "Platform/images/SvgDrawing.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <utility>

namespace platform {

namespace {

// The largest file an SVG drawing is read from.
constexpr qint64 largestSvgFile = 16 * 1024 * 1024;

// Of several pictures in one file (an ICO or ICNS), the largest, the first
// of equal ones. A format that tells no picture's size without decoding it
// (ICNS) has each decoded in turn.
QImage largestOfSeveral(QImageReader& reader, int count) {
    QImage largest;
    for (int index = 0; index < count; ++index) {
        if (!reader.jumpToImage(index)) {
            break;
        }
        QImage image = reader.read();
        // The area is computed in 64 bits because the product of two int sides can overflow. A
        // null image has area 0, so a picture that fails to decode never replaces a good one.
        if (static_cast<qint64>(image.width()) * image.height() >
            static_cast<qint64>(largest.width()) * largest.height()) {
            largest = std::move(image);
        }
    }
    return largest;
}

QImage rasterPicture(const QString& path, int maxSide) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const int count = reader.imageCount();
    QImage image;
    if (count > 1) {
        int best = -1;
        qint64 bestArea = 0;
        // This pass only asks for sizes, so just the winner has to be decoded. The strict
        // comparison keeps the first of equal pictures.
        for (int index = 0; index < count && reader.jumpToImage(index); ++index) {
            const QSize size = reader.size();
            if (!size.isValid()) {
                // One unknown size makes the comparison worthless, so the pass is given up and
                // every picture is decoded to be measured.
                best = -1;
                break;
            }
            if (const qint64 area = static_cast<qint64>(size.width()) * size.height(); area > bestArea) {
                best = index;
                bestArea = area;
            }
        }
        if (best < 0) {
            image = largestOfSeveral(reader, count);
        } else if (reader.jumpToImage(best)) {
            image = reader.read();
        }
    } else {
        const QSize size = reader.size();
        // size() is the size before the orientation is applied. A quarter turn swaps the sides but
        // keeps the longer one, so this test holds either way.
        if (size.isValid() && std::max(size.width(), size.height()) > maxSide) {
            // Scaling while reading spares decoding to full size where the format supports it. A
            // 10000 × 10 picture with maxSide 256 would come to 256 × 0, which expandedTo raises
            // to 256 × 1.
            reader.setScaledSize(size.scaled(maxSide, maxSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
        }
        image = reader.read();
    }
    // Still needed after the scaled read: pictures chosen from several are read at full size, and
    // some formats tell no size beforehand.
    if (!image.isNull() && std::max(image.width(), image.height()) > maxSide) {
        image = image.scaled(maxSide, maxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return image;
}

QImage svgPicture(const QString& path, int maxSide) {
    QFile file(path);
    // The size is checked before readAll, so an oversized file is never loaded into memory; one of
    // exactly 16 MiB still passes.
    if (!file.open(QIODevice::ReadOnly) || file.size() > largestSvgFile) {
        return {};
    }
    return svgDrawing(file.readAll(), maxSide);
}

}  // namespace

std::optional<RgbaImage> QtImageCodec::bytesOf(const QImage& image) {
    if (image.isNull()) {
        return std::nullopt;
    }
    const QImage converted = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    if (converted.isNull()) {
        return std::nullopt;
    }
    RgbaImage picture{converted.width(), converted.height(), {}};
    // Rows are copied one at a time into a tightly packed buffer, so the result does not depend on
    // how QImage pads its lines.
    const qsizetype row = 4 * static_cast<qsizetype>(converted.width());
    picture.rgba.resize(row * converted.height());
    for (int y = 0; y < converted.height(); ++y) {
        std::memcpy(picture.rgba.data() + row * y, converted.constScanLine(y), static_cast<size_t>(row));
    }
    return picture;
}

QImage QtImageCodec::imageOf(const RgbaImage& picture) {
    // The buffer must hold exactly 4 bytes per pixel, 24 for a 2 × 3 picture; otherwise QImage
    // would read past its end or misplace the rows.
    if (picture.width < 1 || picture.height < 1 ||
        picture.rgba.size() != 4 * static_cast<qsizetype>(picture.width) * picture.height) {
        return {};
    }
    // This QImage only borrows the buffer; copy() gives the result its own pixels, so it may
    // outlive the RgbaImage.
    return QImage(reinterpret_cast<const uchar*>(picture.rgba.constData()), picture.width, picture.height,
                  4 * picture.width, QImage::Format_RGBA8888_Premultiplied)
        .copy();
}

std::optional<RgbaImage> QtImageCodec::load(const QString& path, int maxSide) const {
    if (maxSide < 1) {
        return std::nullopt;
    }
    // Lower-casing sends PHOTO.HEIC and photo.heic the same way. Any extension not named below
    // goes to QImageReader.
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == u"svg") {
        return bytesOf(svgPicture(path, maxSide));
    }
    if (extension == u"heic" || extension == u"heif") {
        const QImage picture = heifPicture(path);
        if (!picture.isNull() && std::max(picture.width(), picture.height()) > maxSide) {
            return bytesOf(picture.scaled(maxSide, maxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        }
        return bytesOf(picture);
    }
    return bytesOf(rasterPicture(path, maxSide));
}

std::optional<RgbaImage> QtImageCodec::scaled(const RgbaImage& picture, QSize size) const {
    const QImage image = imageOf(picture);
    if (image.isNull() || size.isEmpty()) {
        return std::nullopt;
    }
    return bytesOf(image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

std::optional<RgbaImage> QtImageCodec::draw(const RgbaImage& picture, const Drawing& drawing) const {
    const QImage image = imageOf(picture);
    QImage canvas(drawing.canvas, QImage::Format_RGBA8888_Premultiplied);
    if (image.isNull() || canvas.isNull()) {
        return std::nullopt;
    }
    // The fill precedes the clip, so it colours the whole canvas, including what lies outside the
    // clip rectangle.
    canvas.fill(drawing.fill ? QColor(drawing.fill->red, drawing.fill->green, drawing.fill->blue)
                             : QColor(Qt::transparent));
    {
        // The inner block ends the painter before the canvas is converted below; a QImage should
        // not be read while a painter is still active on it.
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (drawing.clip) {
            painter.setClipRect(*drawing.clip);
        }
        painter.drawImage(drawing.target, image, drawing.source);
    }
    return bytesOf(canvas);
}

std::optional<QByteArray> QtImageCodec::png(const RgbaImage& picture) const {
    const QImage image = imageOf(picture);
    if (image.isNull()) {
        return std::nullopt;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace platform
