#pragma once

#include "HelvaneKit/results/CollaborationGraph.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QString>

// The layers of a collaboration graph, left to right: the nodes nothing
// points to first, every other node one column right of the deepest node
// pointing to it. A cycle is cut where the walk would come back to an id on
// its own path, and a depth once found is kept for every later lookup, so
// in a cyclic graph the columns follow the order of the nodes.
struct GraphLayout {
    static constexpr double bandHeight = 52;
    static constexpr double margin = 8;
    static constexpr double columnGap = 14;
    static constexpr double widestCard = 124;

    struct Edge {
        QPointF from;
        QPointF firstControl;
        QPointF secondControl;
        QPointF to;
    };

    // Nodes by depth; one empty layer for a graph without nodes.
    QList<QList<CollaborationGraph::Node>> layers;
    // The drawing's height: 52 for each node of the fullest layer (one at
    // the least) and 8.
    double height = 0;

    static GraphLayout of(const CollaborationGraph& graph);
    // Every card's width in an area `width` wide: the columns share it with
    // 14 between them, 124 at most, 0 at the least.
    double cardWidth(double width) const;
    // The centre of each node's card in an area `width` wide; a later node
    // of the same id takes the place.
    QHash<QString, QPointF> positions(double width, double cardWidth) const;
    // The curve of each edge whose two ends have a place, from the middle of
    // the source card's right edge to the middle of the target's left edge.
    QList<Edge> edges(const CollaborationGraph& graph, const QHash<QString, QPointF>& positions,
                      double cardWidth) const;
};
