/*
 * Paints the shadow through a scene graph node that is kept between frames. Setters and size
 * changes only request an update; `updatePaintNode()` then plans the patch, hands its look to the
 * node and places it.
 */
#include "HelvaneUI/foundation/SoftShadow.h"

#include "HelvaneUI/foundation/ShadowImage.h"
#include "HelvaneUI/foundation/ShadowNode.h"
#include "HelvaneUI/foundation/ShadowPatch.h"

#include <QQuickWindow>

SoftShadow::SoftShadow(QQuickItem* parent) : QQuickItem(parent) {
    // Without this flag Qt Quick does not call `updatePaintNode()`.
    setFlag(ItemHasContents);
}

void SoftShadow::setColor(const QColor& color) {
    if (color_ == color) {
        return;
    }
    color_ = color;
    update();
    emit colorChanged();
}

void SoftShadow::setBlur(double blur) {
    if (blur_ == blur) {
        return;
    }
    blur_ = blur;
    update();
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
    update();
    emit radiusChanged();
}

void SoftShadow::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A pure move needs no new patch, since the node is placed relative to the item.
    if (newGeometry.size() != oldGeometry.size()) {
        update();
    }
}

QSGNode* SoftShadow::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<ShadowNode*>(old);
    if (color_.alpha() == 0 || width() <= 0 || height() <= 0) {
        // Returning null means the old node must be deleted here; a later visible state creates a
        // new one.
        delete node;
        return nullptr;
    }
    if (!node) {
        node = new ShadowNode(window());
    }
    const double scale = window()->effectiveDevicePixelRatio();
    const ShadowPatch patch = ShadowPatch::plan(size(), radius_, blur_, scale);
    // `rgb()` leaves the alpha out of the look, and the node's opacity carries it instead, so a
    // fade does not change the image.
    node->show(window(), {patch.blurred, patch.corner, blur_, color_.rgb(), scale});
    const double margin = ShadowImage::margin(blur_);
    node->place(patch, QPointF(-margin, offsetY_ - margin));
    node->setOpacity(color_.alphaF());
    return node;
}
