#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <optional>

// Where a speech bubble's tail sits: on the left edge near the top, on the
// right edge, in the middle of the top edge, or nowhere.
enum class BubbleTail {
    leading,
    trailing,
    top,
    none
};

namespace speechbubble {

// The tail of a name ("leading", "trailing", "top", "none"); any other
// name is none of them.
std::optional<BubbleTail> tailNamed(const QString& name);
QString nameOf(BubbleTail tail);

// The bubble's outline in `rect`: the rounded rectangle, then the tail as
// a second closed figure of two quadratic curves reaching 8 outside it.
QPainterPath outline(const QRectF& rect, BubbleTail tail, double radius);
// The filled form: the rectangle and the tail as one silhouette.
QPainterPath silhouette(const QRectF& rect, BubbleTail tail, double radius);

}  // namespace speechbubble
