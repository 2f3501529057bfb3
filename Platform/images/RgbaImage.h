#pragma once

#include <QByteArray>

namespace platform {

// A bitmap as plain bytes: four per pixel in the order red, green, blue,
// alpha, the colours premultiplied by alpha, rows from the top down, each
// row exactly 4 × width bytes.
struct RgbaImage {
    int width = 0;
    int height = 0;
    QByteArray rgba;

    bool operator==(const RgbaImage&) const = default;
};

// An opaque colour, each channel 0 to 255.
struct RgbColour {
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const RgbColour&) const = default;
};

}  // namespace platform
