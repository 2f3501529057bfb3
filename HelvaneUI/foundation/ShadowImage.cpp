#include "HelvaneUI/foundation/ShadowImage.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

std::vector<float> gaussianKernel(double sigma) {
    const int reach = static_cast<int>(std::ceil(3 * sigma));
    std::vector<float> kernel(2 * reach + 1);
    double sum = 0;
    for (int i = -reach; i <= reach; ++i) {
        const double weight = std::exp(-(i * i) / (2 * sigma * sigma));
        kernel[i + reach] = static_cast<float>(weight);
        sum += weight;
    }
    for (float& weight : kernel) {
        weight = static_cast<float>(weight / sum);
    }
    return kernel;
}

// One pass of the separable blur over a coverage grid, along rows
// (`horizontal`) or columns; outside the grid is uncovered. Each pixel sums
// its taps in the kernel's order, so both passes give the same figures as a
// plain per-pixel loop; the loops run on raw rows and clip the kernel at the
// edges instead of testing every tap, which keeps a large glow cheap even in
// an unoptimised build.
std::vector<float> blurPass(const std::vector<float>& in, int width, int height, const std::vector<float>& kernel,
                            bool horizontal) {
    const int reach = static_cast<int>(kernel.size() / 2);
    const float* const weights = kernel.data() + reach;
    std::vector<float> out(in.size(), 0.f);
    if (horizontal) {
        for (int y = 0; y < height; ++y) {
            const float* const row = in.data() + static_cast<size_t>(y) * width;
            float* const target = out.data() + static_cast<size_t>(y) * width;
            for (int x = 0; x < width; ++x) {
                const int first = std::max(-reach, -x);
                const int last = std::min(reach, width - 1 - x);
                float sum = 0;
                for (int k = first; k <= last; ++k) {
                    sum += weights[k] * row[x + k];
                }
                target[x] = sum;
            }
        }
        return out;
    }
    // Columns are summed a whole row at a time, tap by tap in the kernel's
    // order, so the grid is read along its rows.
    for (int y = 0; y < height; ++y) {
        float* const target = out.data() + static_cast<size_t>(y) * width;
        const int first = std::max(-reach, -y);
        const int last = std::min(reach, height - 1 - y);
        for (int k = first; k <= last; ++k) {
            const float weight = weights[k];
            const float* const row = in.data() + static_cast<size_t>(y + k) * width;
            for (int x = 0; x < width; ++x) {
                target[x] += weight * row[x];
            }
        }
    }
    return out;
}

}  // namespace

double ShadowImage::margin(double blurRadius) {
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
    const QSize size(static_cast<int>(std::ceil((area.width() + 2 * edge) * scale)),
                     static_cast<int>(std::ceil((area.height() + 2 * edge) * scale)));
    if (size.isEmpty()) {
        return {};
    }
    QImage mask(size, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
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
    const double sigma = blurRadius / 2 * scale;
    if (sigma > 0) {
        const std::vector<float> kernel = gaussianKernel(sigma);
        coverage = blurPass(blurPass(coverage, width, height, kernel, true), width, height, kernel, false);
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
