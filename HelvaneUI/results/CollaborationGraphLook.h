#pragma once

#include "HelvaneKit/results/CollaborationGraph.h"
#include "HelvaneUI/results/GraphLayout.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <optional>

// Who is doing what, drawn for a width: a card per placed node (the
// provider's mark, the label over the state or the sublabel) at its place
// in the layers, the curves between the cards, and the text assistive
// technology reads in place of the drawing.
struct CollaborationGraphLook {
    static constexpr double spacing = 10;
    static constexpr double cardSpacing = 6;
    static constexpr double cardPaddingH = 8;
    static constexpr double cardPaddingV = 5;
    static constexpr double cardRadius = 8;
    static constexpr double edgeWidth = 1;
    static constexpr double hiddenLineSpacing = 2;

    struct Card {
        QPointF centre;
        std::optional<QString> mark;
        QColor markColour;
        QString label;
        QString detail;
    };

    QString title;
    double height = 0;
    double cardWidth = 0;
    QList<Card> cards;
    // Every edge's curve as SVG path data.
    QString edgePath;
    // One line per node: label — sublabel, and · state when it has one.
    QStringList lines;
    // Each node's label, ", " and sublabel, joined by "; ".
    QString summary;

    static CollaborationGraphLook of(const CollaborationGraph& graph, double width);
    // The edges' fixed grey.
    static QColor edgeColour();
};
