/*
 * Turns a collaboration graph into columns of cards and curves between them. GraphLayout::of runs
 * first: it finds each node's depth by a memoised walk against the edges, files the nodes into
 * layers and fixes the height. The view's width then goes through cardWidth, positions and edges
 * in that order, as each result feeds the next.
 */
#include "GraphLayout.h"

#include <QSet>

#include <algorithm>

namespace {

struct GraphDepths {
    const CollaborationGraph& graph;
    QHash<QString, qint64> table;

    qint64 depth(const QString& id, const QSet<QString>& path) {
        // The table is checked before the path, so a finished id is never walked again. With A to
        // B and B to A and A listed first, the walk from A reaches B, skips A there and gives B 0
        // and A 1.
        if (const auto known = table.constFind(id); known != table.cend()) {
            return *known;
        }
        QStringList sources;
        for (const CollaborationGraph::Edge& edge : graph.edges) {
            if (edge.to == id && !path.contains(edge.from)) {
                sources << edge.from;
            }
        }
        qint64 found = 0;
        if (!sources.isEmpty()) {
            QSet<QString> longer = path;
            longer.insert(id);
            qint64 deepest = 0;
            for (const QString& source : sources) {
                deepest = std::max(deepest, depth(source, longer));
            }
            found = deepest + 1;
        }
        table.insert(id, found);
        return found;
    }
};

}  // namespace

GraphLayout GraphLayout::of(const CollaborationGraph& graph) {
    GraphDepths depths{graph, {}};
    for (const CollaborationGraph::Node& node : graph.nodes) {
        depths.depth(node.id, {});
    }
    qint64 deepest = 0;
    // The maximum is taken over the table, which also holds edge sources that are no node, so
    // every looked-up depth has a layer. Such a source can leave a layer empty.
    for (const qint64 depth : std::as_const(depths.table)) {
        deepest = std::max(deepest, depth);
    }
    GraphLayout layout;
    layout.layers.resize(qsizetype(deepest + 1));
    for (const CollaborationGraph::Node& node : graph.nodes) {
        layout.layers[qsizetype(depths.table.value(node.id))].append(node);
    }
    qsizetype widest = 0;
    for (const auto& layer : std::as_const(layout.layers)) {
        widest = std::max(widest, layer.size());
    }
    layout.height = bandHeight * double(std::max<qsizetype>(widest, 1)) + margin;
    return layout;
}

double GraphLayout::cardWidth(double width) const {
    const auto n = double(layers.size());
    // Three columns in 300 give (300 - 28) / 3, about 90.7. The two max calls keep the gap count
    // and the divisor valid without layers.
    const double share = (width - columnGap * std::max(n - 1, 0.0)) / std::max(n, 1.0);
    return std::clamp(share, 0.0, widestCard);
}

QHash<QString, QPointF> GraphLayout::positions(double width, double cardWidth) const {
    QHash<QString, QPointF> places;
    const qsizetype n = layers.size();
    for (qsizetype column = 0; column < n; ++column) {
        // The first card touches the left border and the last the right: width 300 and cards of 90
        // put three centres at 45, 150 and 255. A single column is centred, which also avoids
        // dividing by n - 1 = 0.
        const double x = n < 2 ? width / 2 : cardWidth / 2 + (width - cardWidth) * double(column) / double(n - 1);
        const QList<CollaborationGraph::Node>& layer = layers[column];
        for (qsizetype row = 0; row < layer.size(); ++row) {
            places.insert(layer[row].id, QPointF(x, height * (double(row) + 0.5) / double(layer.size())));
        }
    }
    return places;
}

QList<GraphLayout::Edge> GraphLayout::edges(const CollaborationGraph& graph, const QHash<QString, QPointF>& positions,
                                            double cardWidth) const {
    QList<Edge> curves;
    for (const CollaborationGraph::Edge& edge : graph.edges) {
        const auto from = positions.constFind(edge.from);
        const auto to = positions.constFind(edge.to);
        if (from == positions.cend() || to == positions.cend()) {
            continue;
        }
        // Both control points share the x halfway between the centres, so the curve leaves and
        // arrives horizontally.
        const double middle = (from->x() + to->x()) / 2;
        curves.append({QPointF(from->x() + cardWidth / 2, from->y()), QPointF(middle, from->y()),
                       QPointF(middle, to->y()), QPointF(to->x() - cardWidth / 2, to->y())});
    }
    return curves;
}
