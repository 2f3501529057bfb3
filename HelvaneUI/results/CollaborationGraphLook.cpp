/*
 * Lays a collaboration graph out for a given width and turns it into cards, one SVG path for the
 * edges, and the text read in place of the drawing. The layout fixes the card width first, then
 * the positions, and the edges need both. A changed width therefore calls for a new look.
 */
#include "CollaborationGraphLook.h"

#include "HelvaneKit/following/BrandAssetRegistry.h"

#include <QCoreApplication>

namespace {

// Two fixed decimals with a dot in every locale, as SVG path data needs; %L1 would bring in the
// locale's comma.
QString graphPoint(QPointF point) {
    return QStringLiteral("%1 %2").arg(point.x(), 0, 'f', 2).arg(point.y(), 0, 'f', 2);
}

// Splits 0xRRGGBB into its bytes, so 0x336699 becomes 51, 102, 153; higher bits are ignored.
QColor graphAccent(quint32 hex) {
    return QColor(int((hex >> 16) & 0xFF), int((hex >> 8) & 0xFF), int(hex & 0xFF));
}

}  // namespace

QColor CollaborationGraphLook::edgeColour() {
    return QColor(74, 74, 80);
}

CollaborationGraphLook CollaborationGraphLook::of(const CollaborationGraph& graph, double width) {
    CollaborationGraphLook look;
    look.title = QCoreApplication::translate("ResultViews", "Who is doing what");
    const GraphLayout layout = GraphLayout::of(graph);
    look.height = layout.height;
    look.cardWidth = layout.cardWidth(width);
    const QHash<QString, QPointF> positions = layout.positions(width, look.cardWidth);
    QStringList curves;
    for (const GraphLayout::Edge& edge : layout.edges(graph, positions, look.cardWidth)) {
        // Each curve opens with its own M, so the joined path stays a set of separate curves. No
        // edges leave the path empty.
        curves << QStringLiteral("M ") + graphPoint(edge.from) + QStringLiteral(" C ") + graphPoint(edge.firstControl) +
                      u' ' + graphPoint(edge.secondControl) + u' ' + graphPoint(edge.to);
    }
    look.edgePath = curves.join(u' ');
    QStringList summary;
    for (const CollaborationGraph::Node& node : graph.nodes) {
        const QString state = node.state ? node.state->displayLabel() : QString();
        // A node the layout gave no position gets no card, yet its line and its part of the
        // summary are still added below, so the text covers every node.
        if (const auto place = positions.constFind(node.id); place != positions.cend()) {
            Card card;
            card.centre = *place;
            if (node.provider) {
                const BrandAsset asset = BrandAssetRegistry::asset(*node.provider);
                card.mark = asset.fallbackGlyph;
                card.markColour = graphAccent(asset.accentHex);
            }
            card.label = node.label;
            // The state's label takes the sublabel's place on the card, while the text line keeps
            // both.
            card.detail = node.state ? state : node.sublabel;
            look.cards.append(std::move(card));
        }
        look.lines
            << (node.state
                    ? QCoreApplication::translate("ResultViews", "%1 — %2 · %3").arg(node.label, node.sublabel, state)
                    : QCoreApplication::translate("ResultViews", "%1 — %2").arg(node.label, node.sublabel));
        summary << node.label + QStringLiteral(", ") + node.sublabel;
    }
    look.summary = summary.join(QStringLiteral("; "));
    return look;
}
