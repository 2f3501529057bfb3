/*
 * Turns the item's size and its island flag into a polygon for QML shapes. Setters and resizes
 * only request a polish; updatePolish() then rebuilds the outline once for however many changes
 * came before it.
 */
#include "Cuewell/updater/views/UpdateNotchOutline.h"

#include "HelvaneUI/foundation/ShellShape.h"

#include <QPainterPath>
#include <QQuickWindow>

#include <algorithm>

UpdateNotchOutline::UpdateNotchOutline(QQuickItem* parent) : QQuickItem(parent) {}

void UpdateNotchOutline::setIsland(bool island) {
    if (island_ == island) {
        return;
    }
    island_ = island;
    emit islandChanged();
    polish();
}

double UpdateNotchOutline::islandRadius(double height) {
    // A pill 40 high gets radius 20; one 80 high gets 26, not 40.
    return std::min(height / 2, islandCorner);
}

void UpdateNotchOutline::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A plain move needs no rebuild, because the polygon starts at the item's own 0,0.
    if (newGeometry.size() != oldGeometry.size()) {
        polish();
    }
}

void UpdateNotchOutline::updatePolish() {
    QPolygonF polygon;
    if (width() > 0 && height() > 0) {
        const QRectF rect(0, 0, width(), height());
        QPainterPath path;
        if (island_) {
            const double radius = islandRadius(height());
            path.addRoundedRect(rect, radius, radius);
        } else {
            path = ShellShape{shoulder, corner}.path(rect);
        }
        // Curves are flattened in device pixels, then brought back to points.
        const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
        // At ratio 2 the path is flattened at double size, so curves get finer segments, and then
        // halved.
        polygon =
            QTransform::fromScale(1 / ratio, 1 / ratio).map(path.toFillPolygon(QTransform::fromScale(ratio, ratio)));
    }
    if (polygon != polygon_) {
        polygon_ = polygon;
        emit polygonChanged();
    }
}
