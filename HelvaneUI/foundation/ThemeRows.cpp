/*
 * Works out the sizes, colours and texts of rows and tiles from the arguments alone. Glyph sizes
 * scale with the side of their tile, while paddings and connector measures use fixed distances.
 */
#include "HelvaneUI/foundation/ThemeRows.h"

#include "HelvaneUI/foundation/HexColor.h"

#include <algorithm>

double ThemeRows::agentLogoGlyphSize(ProviderKind provider, double size) {
    // A side of 50 gives a glyph of 16 for bedrock and 30 for the others.
    return size * (provider == ProviderKind::bedrock ? 0.32 : 0.6);
}

QColor ThemeRows::agentLogoColour(ProviderKind provider) {
    return hexColor(provider.accentHex(), 1);
}

double ThemeRows::glyphTileGlyphSize(double size) {
    return size * 0.55;
}

QColor ThemeRows::glyphTileColour(const std::optional<QColor>& tint) {
    return tint.value_or(QColor(204, 204, 204));
}

QColor ThemeRows::glyphTileGlow(const std::optional<QColor>& tint) {
    QColor glow = tint.value_or(QColor(Qt::white));
    glow.setAlphaF(0.16f);
    return glow;
}

std::optional<QString> ThemeRows::provenanceLabel(const DataProvenance& provenance, bool compact) {
    // Compact shortens the fixture text alone; any other provenance keeps its own badge.
    if (compact && provenance.kind == DataProvenance::Case::fixture) {
        return QStringLiteral("Fixture");
    }
    return provenance.badge();
}

QString ThemeRows::provenanceAccessibleLabel() {
    return QStringLiteral("Showing fixture data, not connected");
}

double ThemeRows::counterCellLeadingPadding(int index) {
    return index == 0 ? 0 : 14;
}

bool ThemeRows::counterCellHasDivider(int index) {
    return index > 0;
}

double ThemeRows::listRowMinHeight(bool compact) {
    return compact ? 40 : 55;
}

double ThemeRows::connectorLineHeight(double contentHeight) {
    // A height of 30 gives a line of 18, and one of 8 gives 0.
    return std::max(contentHeight - 12, 0.0);
}

QPainterPath ThemeRows::elbow(const QSizeF& size) {
    const double w = size.width();
    const double h = size.height();
    QPainterPath path(QPointF(0, 0));
    // In a frame of 17 by 22 the line runs down to (0, 15), curves to (7, 22) and goes on to (17,
    // 22).
    path.lineTo(0, h - 7);
    path.quadTo(QPointF(0, h), QPointF(7, h));
    path.lineTo(w, h);
    return path;
}

double ThemeRows::treeRowElbowWidth(double indent) {
    return std::max(indent - 5, 0.0);
}
