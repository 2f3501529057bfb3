#pragma once

#include "Platform/images/RgbaImage.h"

#include <QByteArray>
#include <QRectF>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

namespace platform {

// Decoding, drawing and encoding of pictures over plain RGBA buffers, so
// code without a GUI library can work with images. The application installs
// the implementation at start (installImageCodec); until then imageCodec()
// gives nothing. Every call blocks while it reads or draws, and may run on
// any thread.
class ImageCodec {
public:
    virtual ~ImageCodec() = default;

    // The picture in an image file with its longer side at most maxSide
    // pixels, or nothing when it cannot be decoded. A raster file gives its
    // largest image, upright (its orientation applied), never enlarged; an
    // SVG drawing is drawn from the file's bytes alone, never reading
    // another file or the network, with its longer side exactly maxSide.
    virtual std::optional<RgbaImage> load(const QString& path, int maxSide) const = 0;

    // The picture resampled smoothly to the given size.
    virtual std::optional<RgbaImage> scaled(const RgbaImage& picture, QSize size) const = 0;

    // How a picture is drawn onto a canvas of its own.
    struct Drawing {
        QSize canvas;
        // The canvas's colour before drawing; clear without one.
        std::optional<RgbColour> fill;
        // The part of the picture drawn, in its pixels.
        QRectF source;
        // Where that part lands on the canvas, smoothly scaled.
        QRectF target;
        // Nothing is drawn outside this rectangle of the canvas.
        std::optional<QRectF> clip;
    };
    virtual std::optional<RgbaImage> draw(const RgbaImage& picture, const Drawing& drawing) const = 0;

    // The picture as one PNG image.
    virtual std::optional<QByteArray> png(const RgbaImage& picture) const = 0;
};

void installImageCodec(std::shared_ptr<const ImageCodec> codec);
std::shared_ptr<const ImageCodec> imageCodec();

}  // namespace platform
