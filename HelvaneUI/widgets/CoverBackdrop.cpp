/*
 * Paints the picture into a clear canvas larger than the frame, splits the pixels into four grids
 * of floats, blurs each grid on its own and packs them into a new image.
 */
#include "HelvaneUI/widgets/CoverBackdrop.h"

#include "HelvaneUI/foundation/GaussianBlur.h"

#include <QPainter>

#include <array>
#include <vector>

namespace coverbackdrop {

QImage of(const QImage& picture) {
    if (picture.isNull()) {
        return {};
    }
    // 140 + 2 × 51 by 90 + 2 × 51, so 242 × 192 pixels.
    const QSize size = frame + QSize(2 * margin, 2 * margin);
    QImage filled(size, QImage::Format_ARGB32_Premultiplied);
    filled.fill(Qt::transparent);
    {
        // A square picture becomes 140 × 140 and is drawn from y = 51 + (90 - 140) / 2 = 26; the
        // clip then cuts 25 rows above and below the frame.
        const QSizeF cover = QSizeF(picture.size()).scaled(QSizeF(frame), Qt::KeepAspectRatioByExpanding);
        QPainter painter(&filled);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setClipRect(QRect(QPoint(margin, margin), frame));
        painter.drawImage(QRectF(QPointF(margin + (frame.width() - cover.width()) / 2,
                                         margin + (frame.height() - cover.height()) / 2),
                                 cover),
                          picture);
    }
    const int width = size.width();
    const int height = size.height();
    const size_t cells = size_t(width) * height;
    // One grid per channel of the premultiplied pixels, so colour fades
    // out with coverage.
    std::array<std::vector<float>, 4> channels;
    for (auto& channel : channels) {
        channel.resize(cells);
    }
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(filled.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const size_t cell = size_t(y) * width + x;
            channels[0][cell] = float(qRed(line[x]));
            channels[1][cell] = float(qGreen(line[x]));
            channels[2][cell] = float(qBlue(line[x]));
            channels[3][cell] = float(qAlpha(line[x]));
        }
    }
    for (auto& channel : channels) {
        // Half the radius, 17, is the standard deviation; three of them make the margin of 51.
        channel = gaussianblur::blurred(channel, width, height, blurRadius / 2);
    }
    QImage blurred(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(blurred.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const size_t cell = size_t(y) * width + x;
            const int alpha = std::clamp(qRound(channels[3][cell]), 0, 255);
            // A premultiplied colour may not exceed its alpha, which separate rounding of the
            // channels could otherwise cause, so alpha is worked out first and caps the others.
            const auto channel = [&](int index) { return std::clamp(qRound(channels[index][cell]), 0, alpha); };
            line[x] = qRgba(channel(0), channel(1), channel(2), alpha);
        }
    }
    return blurred;
}

}  // namespace coverbackdrop
