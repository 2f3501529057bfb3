#include "Platform/pdf/PdfPicture.h"

#include "Platform/pdf/PopplerPage.h"

namespace platform {

bool PdfPicture::allowed(QSize size) {
    return size.width() > 0 && size.height() > 0 && size.width() <= longestSide && size.height() <= longestSide &&
           qint64(size.width()) * size.height() <= mostPixels;
}

QImage PdfPicture::render(const PdfPage& page, QSize size) {
    const QSizeF shown = page.shownSize();
    if (!allowed(size) || !(shown.width() > 0) || !(shown.height() > 0)) {
        return {};
    }
    const double dpi = 72.0 * size.width() / shown.width();
    // Drawn as a slice of exactly the asked size: poppler's own rounding of
    // the whole page could give a pixel more.
    const QImage drawn = page.poppler().page->renderToImage(dpi, dpi, 0, 0, size.width(), size.height());
    if (drawn.isNull() || drawn.size() != size) {
        return {};
    }
    return drawn.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
}

}  // namespace platform
