/*
 * Draws the icon as vector shapes once per size instead of scaling one picture, so strokes keep
 * their proportions at each size.
 */
#include "Cuewell/shell/views/StatusIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

QPixmap drawBubble(int side) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Coordinates are on a 16-unit grid: at side 32 a unit is 2 pixels and the outline is 2.4
    // pixels wide.
    const qreal unit = side / 16.0;
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(1.5 * unit, 2 * unit, 13 * unit, 9.5 * unit), 2.5 * unit, 2.5 * unit);
    QPainterPath tail;
    tail.moveTo(4 * unit, 11 * unit);
    tail.lineTo(4 * unit, 14.5 * unit);
    tail.lineTo(7.5 * unit, 11 * unit);
    tail.closeSubpath();
    painter.setPen(QPen(Qt::white, 1.2 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // The tail starts at 11, inside the body that ends at 11.5, so uniting the two leaves one
    // outline with no line across the joint.
    painter.drawPath(bubble.united(tail));
    painter.drawLine(QPointF(4.5 * unit, 5.5 * unit), QPointF(11.5 * unit, 5.5 * unit));
    painter.drawLine(QPointF(4.5 * unit, 8 * unit), QPointF(9.5 * unit, 8 * unit));
    return pixmap;
}

}  // namespace

QIcon makeStatusIcon() {
    QIcon icon;
    for (const int side : {16, 22, 24, 32, 48, 64}) {
        icon.addPixmap(drawBubble(side));
    }
    return icon;
}
