#pragma once

#include <QByteArray>

#include <optional>

class QImage;

// A picture read into memory: for each pixel red, green, blue and alpha, 8
// bits each, sRGB, alpha premultiplied; rows from the top, each exactly
// width × 4 bytes. The byte of channel k of pixel (x, y) is at
// (y × width + x) × 4 + k.
struct Pixels {
    struct Colour {
        int r = 0;
        int g = 0;
        int b = 0;
        bool operator==(const Colour&) const = default;
    };

    int width = 0;
    int height = 0;
    QByteArray bytes;

    // The picture at its own size; nothing for a null picture.
    static std::optional<Pixels> of(const QImage& image);

    // The background colour: the most common colour of a quarter of the
    // pixels, when it covers more than 30 % of the picture and more than
    // half of its border; nothing when there is no clear one, or the
    // picture is less than 2 pixels in either direction.
    std::optional<Colour> background() const;

    // The red, green and blue of a pixel.
    Colour at(int x, int y) const {
        const auto* pixel = reinterpret_cast<const uchar*>(bytes.constData()) + (qsizetype(y) * width + x) * 4;
        return {pixel[0], pixel[1], pixel[2]};
    }
};
