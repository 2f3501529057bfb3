#pragma once

#include "Platform/images/ImageCodec.h"

#include <QImage>

namespace platform {

// The images of the application: raster files through QImageReader and the
// image-format plugins (ICO, ICNS, WebP, TIFF, ...), HEIC through libheif,
// SVG through librsvg; drawing with QPainter and PNG through QImage.
class QtImageCodec final : public ImageCodec {
public:
    std::optional<RgbaImage> load(const QString& path, int maxSide) const override;
    std::optional<RgbaImage> scaled(const RgbaImage& picture, QSize size) const override;
    std::optional<RgbaImage> draw(const RgbaImage& picture, const Drawing& drawing) const override;
    std::optional<QByteArray> png(const RgbaImage& picture) const override;

    // The bytes of a picture, or nothing for a null one.
    static std::optional<RgbaImage> bytesOf(const QImage& image);
    // The picture over the bytes, copied (null when they do not fit).
    static QImage imageOf(const RgbaImage& picture);
};

}  // namespace platform
