/*
 * Draws the notch silhouette from one routine for its sides, which `path()` closes with a top edge
 * and `ShellRim` reuses as an open stroke.
 */
#include "HelvaneUI/foundation/ShellShape.h"

#include <algorithm>

double ShellShape::bottomRadius(const QSizeF& size, double shoulder, double corner) {
    // For 300 by 60 with shoulder 14 and corner 24 the candidates are 136, 23 and 24, so the
    // radius is 23.
    return std::min({(size.width() - 2 * shoulder) / 2, (size.height() - shoulder) / 2, corner});
}

QPainterPath ShellShape::path(const QRectF& rect) const {
    QPainterPath path(rect.topLeft());
    path.lineTo(rect.topRight());
    // `sides()` starts at the top right, where the top edge has just ended, so the joining line
    // has no length.
    path.connectPath(sides(rect));
    path.closeSubpath();
    return path;
}

QPainterPath ShellShape::sides(const QRectF& rect) const {
    const double s = shoulder;
    const double r = bottomRadius(rect.size(), shoulder, corner);
    const double minX = rect.left();
    const double maxX = rect.right();
    const double minY = rect.top();
    const double maxY = rect.bottom();

    QPainterPath path(QPointF(maxX, minY));
    path.quadTo(maxX - s, minY, maxX - s, minY + s);
    path.lineTo(maxX - s, maxY - r);
    path.quadTo(maxX - s, maxY, maxX - s - r, maxY);
    path.lineTo(minX + s + r, maxY);
    path.quadTo(minX + s, maxY, minX + s, maxY - r);
    path.lineTo(minX + s, minY + s);
    path.quadTo(minX + s, minY, minX, minY);
    return path;
}
