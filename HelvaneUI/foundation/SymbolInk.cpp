/*
 * Finds where an icon's ink lies and uses that to place the icon in its box. `measure` renders the
 * SVG to a small raster and scans it for the ink's bounds, and `placement` takes such bounds as
 * shares of the view box, so its result does not depend on the raster's size.
 */
#include "HelvaneUI/foundation/SymbolInk.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

namespace {

// Measured on a raster fine enough to place the ink's edges to an eighth of
// an icon unit, counting a pixel covered at least half as ink.
constexpr int measureSide = 192;
constexpr int inkAlpha = 128;

}  // namespace

QRectF SymbolInk::measure(const QByteArray& svg) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        return {};
    }
    QImage image(measureSide, measureSide, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, which the scan could mistake for ink.
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, measureSide, measureSide));
    }
    // The bounds start inverted, so the first ink pixel sets all four, and a blank image is
    // recognised by `right < left`.
    int left = measureSide;
    int right = -1;
    int top = measureSide;
    int bottom = -1;
    for (int y = 0; y < measureSide; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < measureSide; ++x) {
            if (qAlpha(line[x]) >= inkAlpha) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < left) {
        return {};
    }
    // The last ink pixel counts as covered, hence the + 1: columns 48 to 143 give a left of 0.25
    // and a width of 0.5.
    return {double(left) / measureSide, double(top) / measureSide, double(right + 1 - left) / measureSide,
            double(bottom + 1 - top) / measureSide};
}

QRectF SymbolInk::placement(const QRectF& ink, const QSizeF& box) {
    const QRectF whole(QPointF(0, 0), box);
    const double larger = std::max(ink.width(), ink.height());
    if (larger <= 0 || larger >= frame) {
        return whole;
    }
    const double scale = frame / larger;
    const QPointF centre(ink.center().x() * box.width(), ink.center().y() * box.height());
    // This offset keeps the ink's centre in place. In a box of 24, centred ink with a larger side
    // of 0.5 scales by 1.5: the origin is -6, the side 36, and the ink spans 18.
    return {centre.x() * (1 - scale), centre.y() * (1 - scale), box.width() * scale, box.height() * scale};
}
