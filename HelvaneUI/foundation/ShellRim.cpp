#include "HelvaneUI/foundation/ShellRim.h"

#include "HelvaneUI/foundation/ShellShape.h"

QPainterPath ShellRim::path(const QRectF& rect) const {
    const double s = shoulder;
    const double r = ShellShape::bottomRadius(rect.size(), shoulder, corner);
    const double minX = rect.left();
    const double maxX = rect.right();
    const double minY = rect.top();
    const double maxY = rect.bottom();

    QPainterPath path;
    path.moveTo(minX, minY);
    path.quadTo(minX + s, minY, minX + s, minY + s);
    path.lineTo(minX + s, maxY - r);
    path.quadTo(minX + s, maxY, minX + s + r, maxY);
    path.lineTo(maxX - s - r, maxY);
    path.quadTo(maxX - s, maxY, maxX - s, maxY - r);
    path.lineTo(maxX - s, minY + s);
    path.quadTo(maxX - s, minY, maxX, minY);
    return path;
}
