/*
 * Draws the shape as an alpha mask with a margin around it, blurs that mask as floats and then
 * colours it pixel by pixel. Sizes come in as logical units and are multiplied by `scale` for the
 * pixel work. The rounded rectangle version only builds a path and hands it on.
 */
#include "HelvaneUI/foundation/ShadowImage.h"

#include "HelvaneUI/foundation/GaussianBlur.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

double ShadowImage::margin(double blurRadius) {
    // The deviation is half the radius, so this is three deviations, rounded up: radius 10 gives
    // 15.
    return std::ceil(1.5 * std::max(blurRadius, 0.0));
}

QImage ShadowImage::render(QSizeF shape, double cornerRadius, const QColor& color, double blurRadius, double scale) {
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(0, 0), shape), cornerRadius, cornerRadius);
    return render(path, shape, color, blurRadius, scale);
}

QImage ShadowImage::render(const QPainterPath& shape, QSizeF area, const QColor& color, double blurRadius,
                           double scale) {
    const double edge = margin(blurRadius);
    // A 100 by 40 area with blur 10 at scale 2 gives (100 + 30) * 2 = 260 by (40 + 30) * 2 = 140
    // pixels.
    const QSize size(static_cast<int>(std::ceil((area.width() + 2 * edge) * scale)),
                     static_cast<int>(std::ceil((area.height() + 2 * edge) * scale)));
    if (size.isEmpty()) {
        return {};
    }
    QImage mask(size, QImage::Format_Alpha8);
    // A new QImage's pixels are uninitialised, so the mask has to be cleared before painting.
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        // Scaling comes first, so the shift by `edge` is in logical units too.
        painter.scale(scale, scale);
        painter.translate(edge, edge);
        painter.fillPath(shape, Qt::black);
    }
    const int width = size.width();
    const int height = size.height();
    std::vector<float> coverage(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const uchar* line = mask.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            coverage[static_cast<size_t>(y) * width + x] = line[x] / 255.f;
        }
    }
    // In pixels: radius 10 at scale 2 gives 10. A radius of zero skips the blur and leaves the
    // sharp shape.
    const double sigma = blurRadius / 2 * scale;
    if (sigma > 0) {
        coverage = gaussianblur::blurred(coverage, width, height, sigma);
    }
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const double alpha =
                std::clamp(double(coverage[static_cast<size_t>(y) * width + x]) * color.alphaF(), 0.0, 1.0);
            line[x] = qPremultiply(qRgba(color.red(), color.green(), color.blue(), qRound(alpha * 255)));
        }
    }
    picture.setDevicePixelRatio(scale);
    return picture;
}
