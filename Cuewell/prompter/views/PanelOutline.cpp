/*
 * Keeps a flattened polygon of the panel's outline in step with the item's inputs, size,
 * visibility and pixel density. Setters and item events only call changed, which asks for a
 * polish; updatePolish later builds the path, flattens it and emits polygonChanged if the points
 * differ. Several changes before one polish thus cost one computation.
 */
#include "Cuewell/prompter/views/PanelOutline.h"

#include "Cuewell/prompter/views/StripShape.h"

#include <QQuickWindow>
#include <QTransform>

PanelOutline::PanelOutline(QQuickItem* parent) : QQuickItem(parent) {}

template <typename T>
void PanelOutline::set(T& field, T value) {
    if (field == value) {
        return;
    }
    // Stored before the signal goes out, so handlers read the new value.
    field = value;
    emit geometryInputChanged();
    changed();
}

void PanelOutline::setStripLeft(double value) {
    set(stripLeft_, value);
}

void PanelOutline::setStripRight(double value) {
    set(stripRight_, value);
}

void PanelOutline::setStripRound(double value) {
    set(stripRound_, value);
}

void PanelOutline::setIsland(bool value) {
    set(island_, value);
}

void PanelOutline::setUpsideDown(bool value) {
    set(upsideDown_, value);
}

void PanelOutline::setRimOnly(bool value) {
    set(rimOnly_, value);
}

void PanelOutline::changed() {
    // Computed once the frame's changes are all in.
    polish();
}

void PanelOutline::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The polygon is in the item's own coordinates, so a move alone needs no new one.
    if (newGeometry.size() != oldGeometry.size()) {
        changed();
    }
}

void PanelOutline::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    // updatePolish skips a hidden item, so becoming visible must ask again or the polygon would
    // stay stale.
    if (change == ItemVisibleHasChanged || change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange) {
        changed();
    }
}

QPainterPath PanelOutline::path(QSizeF size) const {
    if (size.width() <= 0 || size.height() <= 0) {
        return {};
    }
    const QRectF rect(QPointF(0, 0), size);
    // Tested first, as the rim has its own upside-down form; the cuts, the island and the rounding
    // count only in the last case.
    if (rimOnly_) {
        return StripShape::rim(rect, upsideDown_);
    }
    if (upsideDown_) {
        return StripShape::upsideDown(rect);
    }
    return StripShape{stripLeft_, stripRight_, island_, stripRound_}.path(rect);
}

void PanelOutline::updatePolish() {
    if (!isVisible()) {
        return;
    }
    ++computed_;
    // Curves are flattened in device pixels, so a 2x screen gets twice the
    // points, then brought back to the item's points.
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QTransform toDevice = QTransform::fromScale(ratio, ratio);
    const QTransform back = QTransform::fromScale(1 / ratio, 1 / ratio);
    const QPainterPath outline = path(size());
    QPolygonF polygon;
    // toFillPolygon would close the rim into a loop, so its first subpath is taken as an open
    // line.
    if (rimOnly_) {
        const QList<QPolygonF> lines = outline.toSubpathPolygons(toDevice);
        polygon = lines.isEmpty() ? QPolygonF() : back.map(lines.first());
    } else {
        polygon = back.map(outline.toFillPolygon(toDevice));
    }
    if (polygon != polygon_) {
        polygon_ = polygon;
        emit polygonChanged();
    }
}
