#include "HelvaneUI/foundation/SoftShadow.h"

#include "HelvaneUI/foundation/ShadowImage.h"

#include <QQuickWindow>
#include <QSGImageNode>

SoftShadow::SoftShadow(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void SoftShadow::setColor(const QColor& color) {
    if (color_ == color) {
        return;
    }
    color_ = color;
    redraw();
    emit colorChanged();
}

void SoftShadow::setBlur(double blur) {
    if (blur_ == blur) {
        return;
    }
    blur_ = blur;
    redraw();
    emit blurChanged();
}

void SoftShadow::setOffsetY(double offsetY) {
    if (offsetY_ == offsetY) {
        return;
    }
    offsetY_ = offsetY;
    update();
    emit offsetYChanged();
}

void SoftShadow::setRadius(double radius) {
    if (radius_ == radius) {
        return;
    }
    radius_ = radius;
    redraw();
    emit radiusChanged();
}

void SoftShadow::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        redraw();
    }
}

void SoftShadow::redraw() {
    pictureStale_ = true;
    update();
}

QSGNode* SoftShadow::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(old);
    if (color_.alpha() == 0 || width() <= 0 || height() <= 0) {
        delete node;
        pictureStale_ = true;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        pictureStale_ = true;
    }
    if (pictureStale_) {
        const QImage picture =
            ShadowImage::render(size(), radius_, color_, blur_, window()->effectiveDevicePixelRatio());
        node->setTexture(window()->createTextureFromImage(picture));
        pictureStale_ = false;
    }
    const double margin = ShadowImage::margin(blur_);
    node->setRect(QRectF(-margin, offsetY_ - margin, width() + 2 * margin, height() + 2 * margin));
    return node;
}
