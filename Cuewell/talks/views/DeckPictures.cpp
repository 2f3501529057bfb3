// Deck's pictures of PDF pages.

#include "Cuewell/talks/Deck.h"

#include "Platform/pdf/PdfPicture.h"

#include <QImage>

#include <cmath>

QImage Deck::picture(const platform::PdfPage& page, double width) {
    const QSizeF shown = page.shownSize();
    // The tests are negated so that a NaN size or width, which fails every comparison, is refused
    // as well.
    if (!(shown.width() > 0) || !(shown.height() > 0) || !(width >= 1)) {
        return {};
    }
    const double scale = width / shown.width();
    // The height comes from the unrounded width: a 960 by 540 page at width 1280 has scale 1.333
    // and a height of 720.
    const double height = std::floor(shown.height() * scale);
    // Sizes past the bounds are refused before they are turned into
    // pixel counts.
    if (width > platform::PdfPicture::longestSide || height > platform::PdfPicture::longestSide) {
        return {};
    }
    return platform::PdfPicture::render(page, QSize(int(std::floor(width)), int(height)));
}

QImage Deck::smaller(const QImage& image, int width) {
    if (image.isNull() || width < 1) {
        return {};
    }
    // The product is taken in 64 bits because it can pass the range of an int. A 1000 by 3 image
    // made 100 wide gives 300 / 1000 = 0, raised to 1 row.
    const qint64 height = std::max<qint64>(1, qint64(width) * image.height() / std::max(1, image.width()));
    if (height > platform::PdfPicture::longestSide || !platform::PdfPicture::allowed(QSize(width, int(height)))) {
        return {};
    }
    return image.scaled(width, int(height), Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_RGBA8888_Premultiplied);
}
