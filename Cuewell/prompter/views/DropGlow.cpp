#include "Cuewell/prompter/views/DropGlow.h"

#include "Cuewell/prompter/views/PanelColours.h"
#include "Cuewell/prompter/views/PanelFrame.h"
#include "Cuewell/prompter/views/PanelShapes.h"
#include "HelvaneUI/foundation/ShadowImage.h"

#include <QPainterPathStroker>
#include <QQuickWindow>
#include <QSGImageNode>

namespace {

// The keys of the frame look that decide the line the glow follows.
QVariantMap outlineOf(const QVariantMap& frame) {
    QVariantMap outline;
    for (const char* key : {"dropEdge", "upsideDown", "stripLeft", "stripRight", "stripIsland", "stripRound"}) {
        outline.insert(QString::fromLatin1(key), frame.value(QString::fromLatin1(key)));
    }
    return outline;
}

}  // namespace

DropGlow::DropGlow(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void DropGlow::setFrame(const QVariantMap& frame) {
    if (frame_ == frame) {
        return;
    }
    const bool redraw = outlineOf(frame_) != outlineOf(frame);
    frame_ = frame;
    if (redraw) {
        update();
    }
    emit frameChanged();
}

double DropGlow::margin() {
    return ShadowImage::margin(PanelFrame::glowBlur) + PanelFrame::glowWidth / 2;
}

QImage DropGlow::picture(QSizeF size, const QVariantMap& frame, double scale) {
    QPainterPathStroker stroker;
    stroker.setWidth(PanelFrame::glowWidth);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // The stroke reaches half its width beyond the panel; the picture's box
    // takes that in, and the blur's margin lies around the box.
    const double reach = PanelFrame::glowWidth / 2;
    const QPainterPath line = PanelShapes::dropPath(size, frame).translated(reach, reach);
    QColor colour = panelcolours::paleBlue();
    colour.setAlphaF(PanelFrame::glowOpacity);
    return ShadowImage::render(stroker.createStroke(line), size + QSizeF(2 * reach, 2 * reach), colour,
                               PanelFrame::glowBlur, scale);
}

void DropGlow::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        update();
    }
}

void DropGlow::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged && value.boolValue) {
        update();
    }
}

QSGNode* DropGlow::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(old);
    if (!isVisible()) {
        // Drawn when it shows again (itemChange).
        return node;
    }
    if (width() <= 0 || height() <= 0) {
        delete node;
        drawnSize_ = QSizeF();
        return nullptr;
    }
    const double scale = window()->effectiveDevicePixelRatio();
    const QVariantMap outline = outlineOf(frame_);
    if (!node || drawnSize_ != size() || drawnFrame_ != outline || drawnScale_ != scale) {
        const QImage glow = picture(size(), frame_, scale);
        if (glow.isNull()) {
            delete node;
            drawnSize_ = QSizeF();
            return nullptr;
        }
        if (!node) {
            node = window()->createImageNode();
            node->setOwnsTexture(true);
        }
        node->setTexture(window()->createTextureFromImage(glow));
        drawnSize_ = size();
        drawnFrame_ = outline;
        drawnScale_ = scale;
    }
    const double edge = margin();
    node->setRect(QRectF(-edge, -edge, width() + 2 * edge, height() + 2 * edge));
    return node;
}
