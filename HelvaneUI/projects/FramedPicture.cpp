/*
 * Paints one image inside a rounded item. The setters store a value, notify and schedule a
 * repaint; paint() then places the picture, scales it to device pixels and draws it through the
 * clip.
 */
#include "HelvaneUI/projects/FramedPicture.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

FramedPicture::FramedPicture(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void FramedPicture::setPictureValue(const QVariant& picture) {
    const QImage image = picture.value<QImage>();
    // Compares identity, not pixels: copies of one image share a key. A value holding no QImage
    // converts to a null image, which clears the picture.
    if (image.cacheKey() == picture_.cacheKey()) {
        return;
    }
    picture_ = image;
    emit pictureChanged();
    update();
}

void FramedPicture::setFills(bool fills) {
    if (fills_ == fills) {
        return;
    }
    fills_ = fills;
    emit frameChanged();
    update();
}

void FramedPicture::setInset(double inset) {
    if (inset_ == inset) {
        return;
    }
    inset_ = inset;
    emit frameChanged();
    update();
}

void FramedPicture::setCornerRadius(double cornerRadius) {
    if (cornerRadius_ == cornerRadius) {
        return;
    }
    cornerRadius_ = cornerRadius;
    emit frameChanged();
    update();
}

QRectF FramedPicture::placed(QSizeF size, QRectF frame, bool fills) {
    if (size.isEmpty() || frame.isEmpty()) {
        return {};
    }
    // A 200 by 100 picture in a 50 by 50 frame becomes 100 by 50 when filling, starting 25 left of
    // the frame, and 50 by 25 when fitting.
    const QSizeF drawn = size.scaled(frame.size(), fills ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    return {frame.center() - QPointF(drawn.width() / 2, drawn.height() / 2), drawn};
}

void FramedPicture::paint(QPainter* painter) {
    const QRectF bounds(QPointF(0, 0), size());
    const QRectF frame = bounds.adjusted(inset_, inset_, -inset_, -inset_);
    const QRectF target = placed(picture_.size(), frame, fills_);
    if (picture_.isNull() || target.isEmpty()) {
        return;
    }
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1;
    // The target already has the picture's proportions, so the aspect ratio can be ignored here.
    // At ratio 2 a 50 by 25 target gets a 100 by 50 image.
    const QImage scaled =
        picture_.scaled((target.size() * ratio).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    // The clip follows the item's bounds, not the inset frame, so the corners stay put whatever
    // the inset.
    clip.addRoundedRect(bounds, cornerRadius_, cornerRadius_);
    painter->setClipPath(clip);
    painter->drawImage(target, scaled);
}
