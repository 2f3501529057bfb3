#pragma once

#include "Platform/pdf/PdfPage.h"

#include <QImage>
#include <QSize>

namespace platform {

// A page drawn as a picture: on white paper, antialiased, scaled so that the
// page's shown width fills the picture's width, in 8-bit RGBA with
// premultiplied alpha, rows from the top (QImage::Format_RGBA8888_Premultiplied).
class PdfPicture {
public:
    // A picture is never larger than this on a side, nor than this many
    // pixels in all: a page 1 point wide and 10,000 high cannot ask for
    // gigabytes.
    static constexpr int longestSide = 16'384;
    static constexpr qint64 mostPixels = 64LL * 1024 * 1024;

    // Whether a picture of that size may be made.
    static bool allowed(QSize size);
    // The page drawn at exactly `size` pixels, its shown width scaled to
    // size.width(); a null image when the size is not allowed or the page
    // cannot be drawn.
    static QImage render(const PdfPage& page, QSize size);
};

}  // namespace platform
