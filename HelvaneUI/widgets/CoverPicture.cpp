/*
 * Cuts the part of the picture that matches the item's proportions, scales it to the screen's
 * pixels and paints it as the brush of a rounded rectangle; a changed picture or radius asks for a
 * repaint.
 */
#include "HelvaneUI/widgets/CoverPicture.h"

#include <QPainter>
#include <QQuickWindow>

CoverPicture::CoverPicture(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void CoverPicture::setPicture(const QImage& picture) {
    if (picture_ == picture) {
        return;
    }
    picture_ = picture;
    emit pictureChanged();
    update();
}

void CoverPicture::setCornerRadius(double cornerRadius) {
    if (cornerRadius_ == cornerRadius) {
        return;
    }
    cornerRadius_ = cornerRadius;
    emit cornerRadiusChanged();
    update();
}

QRectF CoverPicture::filling(QSizeF size, QSizeF frame) {
    if (size.isEmpty() || frame.isEmpty()) {
        return {};
    }
    // The frame is fitted into the picture, not the reverse: for a 300 × 200 picture and a 50 × 50
    // frame the part is 200 × 200, starting at x = 50.
    const QSizeF part = frame.scaled(size, Qt::KeepAspectRatio);
    return {QPointF((size.width() - part.width()) / 2, (size.height() - part.height()) / 2), part};
}

void CoverPicture::paint(QPainter* painter) {
    const QSizeF frame = size();
    if (picture_.isNull() || frame.isEmpty()) {
        return;
    }
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1;
    const QSize pixels = (frame * ratio).toSize();
    QImage drawn = picture_.copy(filling(picture_.size(), frame).toAlignedRect())
                       .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Makes the brush count in points again: at a ratio of 2, 112 pixels span 56 points.
    drawn.setDevicePixelRatio(ratio);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(drawn));
    painter->drawRoundedRect(QRectF(QPointF(0, 0), frame), cornerRadius_, cornerRadius_);
}
