/*
 * Answers QML's questions about rows and tiles by turning loose QML values into typed ones and
 * handing them to ThemeRows. Names become provider and provenance values, a variant becomes an
 * optional colour, and a painter path goes back as SVG path text. Nothing is stored, so the same
 * arguments give the same answer.
 */
#include "HelvaneUI/foundation/ThemeLooks.h"

#include "HelvaneUI/foundation/HexColor.h"
#include "HelvaneUI/foundation/SvgPathText.h"
#include "HelvaneUI/foundation/ThemeRows.h"

namespace {

ProviderKind providerNamed(const QString& raw) {
    return ProviderKind::fromRawValue(raw).value_or(ProviderKind::custom);
}

std::optional<DataProvenance> provenanceNamed(const QString& name) {
    if (name == QLatin1String("connect")) {
        // The name carries the case and nothing more, so the connect value is built with an empty
        // text.
        return DataProvenance::connect(QString());
    }
    if (name == QLatin1String("fixture")) {
        return DataProvenance::fixture();
    }
    if (name == QLatin1String("localRunner")) {
        return DataProvenance::localRunner();
    }
    return std::nullopt;
}

std::optional<QColor> colourOf(const QVariant& tint) {
    // Undefined and null from QML both mean no tint, and so does a value that gives no valid
    // colour below. Callers then get the untinted look instead of an invalid colour.
    if (!tint.isValid() || tint.isNull()) {
        return std::nullopt;
    }
    const QColor colour = tint.value<QColor>();
    return colour.isValid() ? std::optional<QColor>(colour) : std::nullopt;
}

}  // namespace

QVariantMap ThemeLooks::agentLogo(const QString& provider, double size) {
    // Resolved once, so the glyph, its size, the colour and the label belong to the same provider
    // even when the name is unknown.
    const ProviderKind kind = providerNamed(provider);
    return {{QStringLiteral("glyph"), kind.fallbackGlyph()},
            {QStringLiteral("glyphSize"), ThemeRows::agentLogoGlyphSize(kind, size)},
            {QStringLiteral("color"), ThemeRows::agentLogoColour(kind)},
            {QStringLiteral("fill"), hexColor(0x1A1A1C, 1.0)},
            {QStringLiteral("label"), kind.displayName()}};
}

QVariantMap ThemeLooks::glyphTile(double size, const QVariant& tint) {
    // The glyph and the glow share this result; without a tint the glyph is grey and the glow
    // white.
    const std::optional<QColor> colour = colourOf(tint);
    return {{QStringLiteral("glyphSize"), ThemeRows::glyphTileGlyphSize(size)},
            {QStringLiteral("color"), ThemeRows::glyphTileColour(colour)},
            {QStringLiteral("glow"), ThemeRows::glyphTileGlow(colour)},
            {QStringLiteral("fill"), hexColor(0x17171A, 1.0)},
            {QStringLiteral("rim"), hexColor(0xFFFFFF, 0.1)}};
}

QString ThemeLooks::provenanceLabel(const QString& provenance, bool compact) {
    const std::optional<DataProvenance> kind = provenanceNamed(provenance);
    // An unknown name and a provenance without a badge both end as an empty text.
    return kind ? ThemeRows::provenanceLabel(*kind, compact).value_or(QString()) : QString();
}

double ThemeLooks::counterCellLeadingPadding(int index) {
    return ThemeRows::counterCellLeadingPadding(index);
}

bool ThemeLooks::counterCellHasDivider(int index) {
    return ThemeRows::counterCellHasDivider(index);
}

double ThemeLooks::listRowMinHeight(bool compact) {
    return ThemeRows::listRowMinHeight(compact);
}

double ThemeLooks::connectorLineHeight(double contentHeight) {
    return ThemeRows::connectorLineHeight(contentHeight);
}

QString ThemeLooks::elbowPath(double width, double height) {
    return svgPathText(ThemeRows::elbow(QSizeF(width, height)));
}

double ThemeLooks::treeRowElbowWidth(double indent) {
    return ThemeRows::treeRowElbowWidth(indent);
}

QString ThemeLooks::provenanceAccessibleLabel() {
    return ThemeRows::provenanceAccessibleLabel();
}

double ThemeLooks::treeRowElbowHeight() {
    // A compile-time constant, which fits the property's CONSTANT mark: QML reads it without
    // waiting for a change signal.
    return ThemeRows::treeRowElbowHeight;
}

double ThemeLooks::treeRowElbowRise() {
    return ThemeRows::treeRowElbowRise;
}
