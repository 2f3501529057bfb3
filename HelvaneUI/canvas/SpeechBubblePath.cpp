/*
 * Builds a bubble from two figures, a rounded body and a tail, and converts tails to and from
 * their names. Both public path functions use the same two figures and differ in how they join
 * them. The tail's offsets are fixed distances from the rectangle's edges, so it keeps its size
 * whatever the bubble's.
 */
#include "SpeechBubblePath.h"

#include <algorithm>

namespace speechbubble {

std::optional<BubbleTail> tailNamed(const QString& name) {
    if (name == QLatin1String("leading"))
        return BubbleTail::leading;
    if (name == QLatin1String("trailing"))
        return BubbleTail::trailing;
    if (name == QLatin1String("top"))
        return BubbleTail::top;
    if (name == QLatin1String("none"))
        return BubbleTail::none;
    // An empty result keeps an unknown name apart from the valid name "none".
    return std::nullopt;
}

QString nameOf(BubbleTail tail) {
    switch (tail) {
    case BubbleTail::leading:
        return QStringLiteral("leading");
    case BubbleTail::trailing:
        return QStringLiteral("trailing");
    case BubbleTail::top:
        return QStringLiteral("top");
    case BubbleTail::none:
        break;
    }
    return QStringLiteral("none");
}

namespace {

QPainterPath rounded(const QRectF& rect, double radius) {
    QPainterPath path;
    // The radius stops at half the shorter side: 16 in a 100 by 20 rectangle becomes 10, and a
    // negative one becomes 0. The sides must not be negative, as std::clamp needs an upper bound
    // no lower than 0.
    const double r = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2);
    path.addRoundedRect(rect, r, r);
    return path;
}

QPainterPath tailFigure(const QRectF& rect, BubbleTail tail) {
    QPainterPath path;
    const double minX = rect.left();
    const double maxX = rect.right();
    const double midX = rect.center().x();
    const double minY = rect.top();
    switch (tail) {
    case BubbleTail::trailing:
        // The base lies 0.5 inside the edge so that tail and body overlap. In a 100 by 40
        // rectangle at 0, 0 it starts at (99.5, 14), reaches its tip at (108, 12) and returns to
        // (99.5, 24).
        path.moveTo(maxX - 0.5, minY + 14);
        path.quadTo(maxX + 2, minY + 15, maxX + 8, minY + 12);
        path.quadTo(maxX + 1, minY + 17, maxX - 0.5, minY + 24);
        path.closeSubpath();
        break;
    case BubbleTail::leading:
        path.moveTo(minX + 0.5, minY + 14);
        path.quadTo(minX - 2, minY + 15, minX - 8, minY + 12);
        path.quadTo(minX - 1, minY + 17, minX + 0.5, minY + 24);
        path.closeSubpath();
        break;
    case BubbleTail::top:
        path.moveTo(midX - 9, minY + 0.5);
        path.quadTo(midX - 3, minY - 1, midX, minY - 8);
        path.quadTo(midX + 3, minY - 1, midX + 9, minY + 0.5);
        path.closeSubpath();
        break;
    case BubbleTail::none:
        break;
    }
    return path;
}

}  // namespace

QPainterPath outline(const QRectF& rect, BubbleTail tail, double radius) {
    QPainterPath path = rounded(rect, radius);
    path.addPath(tailFigure(rect, tail));
    return path;
}

QPainterPath silhouette(const QRectF& rect, BubbleTail tail, double radius) {
    const QPainterPath figure = tailFigure(rect, tail);
    const QPainterPath body = rounded(rect, radius);
    // Uniting removes the edges inside the overlap, which a plain addPath() keeps and which the
    // default odd-even rule would leave unfilled.
    return figure.isEmpty() ? body : body.united(figure);
}

}  // namespace speechbubble
