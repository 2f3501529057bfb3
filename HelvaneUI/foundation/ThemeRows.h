#pragma once

#include "HelvaneKit/connect/DataProvenance.h"
#include "HelvaneKit/following/ProviderKind.h"

#include <QColor>
#include <QPainterPath>
#include <QSizeF>
#include <QString>

#include <optional>

// The measures, colours and texts of the fixed-look rows and tiles: the
// provider logo, the glyph tile, the provenance badge, the counter strip,
// the list row and the connector tree with its elbow.
struct ThemeRows {
    // The provider's glyph: 0.32 of the side for AWS Bedrock (its glyph is
    // a word), 0.6 for every other provider.
    static double agentLogoGlyphSize(ProviderKind provider, double size);
    static QColor agentLogoColour(ProviderKind provider);

    static double glyphTileGlyphSize(double size);
    // The glyph's colour: the tint, or a light grey without one.
    static QColor glyphTileColour(const std::optional<QColor>& tint);
    // The centre of the tile's top glow: the tint, or white, at 16 %.
    static QColor glyphTileGlow(const std::optional<QColor>& tint);

    // The badge's text; none for data from the connect service, which
    // shows no badge.
    static std::optional<QString> provenanceLabel(const DataProvenance& provenance, bool compact);
    static QString provenanceAccessibleLabel();

    // A counter cell's leading padding; every cell after the first also
    // carries a divider there.
    static double counterCellLeadingPadding(int index);
    static bool counterCellHasDivider(int index);

    static double listRowMinHeight(bool compact);

    // The connector tree's vertical line: the padded content's height less
    // 6 at each end, never negative.
    static double connectorLineHeight(double contentHeight);
    // The open corner line of a tree row, in its own frame from the origin:
    // down the leading edge, a rounded corner of 7, then along the bottom.
    static QPainterPath elbow(const QSizeF& size);
    // A tree row's elbow frame is 5 narrower than its indent; an indent of
    // 5 or less gives an empty frame rather than a negative one.
    static double treeRowElbowWidth(double indent);
    static constexpr double treeRowElbowHeight = 22;
    static constexpr double treeRowElbowRise = 2;
};
