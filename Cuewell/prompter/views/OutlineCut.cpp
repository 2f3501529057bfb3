#include "Cuewell/prompter/views/OutlineCut.h"

#include "Cuewell/prompter/views/ClearingCutNode.h"
#include "Cuewell/prompter/views/OutlineOutside.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <QSGRendererInterface>

namespace {

// Paints the outside of the outline over with the window's own painter.
class CutNode : public QSGRenderNode {
public:
    explicit CutNode(QQuickWindow* window) : window_(window) {}

    // The region to clear, in the item's coordinates: the item's rectangle,
    // grown by `pixel` so that pixels it covers in part are cleared whole
    // (a rectangle's clip lets what it covers in part be drawn whole), less
    // the outline grown by `margin`.
    void setCut(const QRectF& bounds, const QPolygonF& outline, qreal margin, qreal pixel) {
        bounds_ = bounds.adjusted(-pixel, -pixel, pixel, pixel);
        QPainterPath inside;
        inside.addPolygon(outline);
        inside.closeSubpath();
        QPainterPathStroker grow;
        grow.setWidth(2 * margin);
        grow.setJoinStyle(Qt::RoundJoin);
        const QPainterPath kept = inside.united(grow.createStroke(inside));
        QPainterPath all;
        all.addRect(bounds_);
        cut_ = all.subtracted(kept);
    }

    void render(const RenderState* state) override {
        auto* painter = static_cast<QPainter*>(
            window_->rendererInterface()->getResource(window_, QSGRendererInterface::PainterResource));
        if (!painter || cut_.isEmpty()) {
            return;
        }
        // The clip is in the window's coordinates: set before the transform.
        if (const QRegion* clip = state->clipRegion(); clip && !clip->isEmpty()) {
            painter->setClipRegion(*clip, Qt::ReplaceClip);
        }
        painter->setTransform(matrix()->toTransform());
        // The window's own colour (transparent, over the desktop) is put
        // back where the cut lies.
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setCompositionMode(QPainter::CompositionMode_Source);
        painter->fillPath(cut_, window_->color());
    }
    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return bounds_; }

private:
    QQuickWindow* window_;
    QRectF bounds_;
    QPainterPath cut_;
};

}  // namespace

OutlineCut::OutlineCut(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void OutlineCut::setOutline(const QVariant& value) {
    const QPolygonF outline = value.value<QPolygonF>();
    if (outline == outline_) {
        return;
    }
    outline_ = outline;
    emit outlineChanged();
    cutAgain();
}

void OutlineCut::setMargin(double value) {
    if (value == margin_) {
        return;
    }
    margin_ = value;
    emit marginChanged();
    cutAgain();
}

void OutlineCut::cutAgain() {
    changed_ = true;
    update();
}

void OutlineCut::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        cutAgain();
    }
}

QSGNode* OutlineCut::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    QQuickWindow* shown = window();
    const QSGRendererInterface::GraphicsApi api =
        shown ? shown->rendererInterface()->graphicsApi() : QSGRendererInterface::Unknown;
    const bool painted = api == QSGRendererInterface::Software;
    if (outline_.isEmpty() || (!painted && !QSGRendererInterface::isApiRhiBased(api))) {
        delete old;
        return nullptr;
    }
    QSGNode* node = old;
    if (!node) {
        node = painted ? static_cast<QSGNode*>(new CutNode(shown)) : new ClearingCutNode(shown->color());
        changed_ = true;
    }
    if (changed_) {
        changed_ = false;
        const qreal pixel = 1 / shown->effectiveDevicePixelRatio();
        if (painted) {
            auto* cut = static_cast<CutNode*>(node);
            cut->setCut(boundingRect(), outline_, margin_ + pixel, pixel);
            cut->markDirty(QSGNode::DirtyMaterial);
        } else {
            static_cast<ClearingCutNode*>(node)->setRects(
                OutlineOutside{outline_, boundingRect(), margin_ + pixel, pixel}.rects());
        }
    }
    return node;
}
