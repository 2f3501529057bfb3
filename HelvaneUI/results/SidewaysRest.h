#pragma once

#include <QList>

// Where a sideways row comes to rest: always on a child's leading edge, as
// far as the row can scroll (0 to `limit`, the content's width less the
// view's). `edges` are the children's leading edges in ascending order.
namespace sidewaysrest {

// The space between the row's children.
constexpr double spacing = 9;

// The edge nearest to x, after a drag or a flick ends there.
double nearest(double x, const QList<double>& edges, double limit);
// One wheel step from the rest at x: the next edge forward or the one
// before it.
double stepped(double x, const QList<double>& edges, double limit, bool forward);

}  // namespace sidewaysrest
