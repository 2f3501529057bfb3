// The rows and tiles: provenance labels, glyph sizes and colours, counter
// cells, row heights and the elbow of a tree row.

#include "HelvaneUI/foundation/ThemeRows.h"
#include "HelvaneUI/foundation/SvgPathShape.h"
#include "HelvaneUI/foundation/SvgPathText.h"

#include <gtest/gtest.h>

TEST(ThemeRows, ProvenanceLabels) {
    // A label of std::nullopt means that no label is shown, which is not the same as an empty one.
    struct Case {
        DataProvenance provenance;
        bool compact;
        std::optional<QString> label;
    };
    const std::vector<Case> cases{
        {DataProvenance::fixture(), false, QString::fromUtf8("Fixture data · not connected")},
        {DataProvenance::fixture(), true, QStringLiteral("Fixture")},
        {DataProvenance::localRunner(), false, QStringLiteral("Local")},
        {DataProvenance::localRunner(), true, QStringLiteral("Local")},
        {DataProvenance::connect(QStringLiteral("https://connect.example")), false, std::nullopt},
        {DataProvenance::connect(QStringLiteral("https://connect.example")), true, std::nullopt},
    };
    // Only the fixture label has a shorter compact form; the local one reads the same both ways,
    // and a connected source has none.
    for (const Case& each : cases) {
        EXPECT_EQ(ThemeRows::provenanceLabel(each.provenance, each.compact), each.label);
    }
    EXPECT_EQ(DataProvenance::fixture().badge(), QString::fromUtf8("Fixture data · not connected"));
    // Having no badge follows from the kind of provenance, even when the address is empty.
    EXPECT_EQ(DataProvenance::connect(QString()).badge(), std::nullopt);
    EXPECT_EQ(ThemeRows::provenanceAccessibleLabel(), QStringLiteral("Showing fixture data, not connected"));
}

TEST(ThemeRows, GlyphSizesAndColours) {
    // At 40 this glyph is 0.32 of the size, where the other kinds take 0.6 and come to 24. The
    // tolerance allows for 12.8 having no exact binary form.
    EXPECT_NEAR(ThemeRows::agentLogoGlyphSize(ProviderKind::bedrock, 40), 12.8, 1e-12);
    // The loop goes through allCases(), so a kind added later must also give 24 unless it is
    // excepted here.
    for (ProviderKind kind : ProviderKind::allCases()) {
        if (kind != ProviderKind::bedrock) {
            EXPECT_DOUBLE_EQ(ThemeRows::agentLogoGlyphSize(kind, 40), 24) << qPrintable(kind.rawValue());
        }
    }
    EXPECT_EQ(ThemeRows::agentLogoColour(ProviderKind::claude), QColor(0xCF, 0x99, 0x7D));

    EXPECT_DOUBLE_EQ(ThemeRows::glyphTileGlyphSize(40), 22);
    EXPECT_EQ(ThemeRows::glyphTileColour(std::nullopt), QColor(204, 204, 204));
    const QColor glow = ThemeRows::glyphTileGlow(std::nullopt);
    // rgb() leaves the alpha out, so the colour and the strength of the glow are checked apart.
    // With no tint the tile is grey but its glow is white.
    EXPECT_EQ(glow.rgb(), QColor(Qt::white).rgb());
    // The margin leaves room for 8-bit rounding: 0.16 of 255 becomes 41, which reads back as about
    // 0.161.
    EXPECT_NEAR(glow.alphaF(), 0.16, 0.005);
    EXPECT_EQ(ThemeRows::glyphTileColour(QColor(Qt::red)), QColor(Qt::red));
    EXPECT_EQ(ThemeRows::glyphTileGlow(QColor(Qt::red)).rgb(), QColor(Qt::red).rgb());
}

TEST(ThemeRows, CounterCellsRowsAndConnectorLines) {
    // Index 0 is the leading cell, with nothing to its left to be divided from; later cells get
    // both the padding and the divider.
    EXPECT_EQ(ThemeRows::counterCellLeadingPadding(0), 0);
    EXPECT_FALSE(ThemeRows::counterCellHasDivider(0));
    EXPECT_EQ(ThemeRows::counterCellLeadingPadding(1), 14);
    EXPECT_TRUE(ThemeRows::counterCellHasDivider(3));
    EXPECT_EQ(ThemeRows::listRowMinHeight(true), 40);
    EXPECT_EQ(ThemeRows::listRowMinHeight(false), 55);
    // The line is 12 shorter than the height given, and never negative: 50 gives 38, while 8 would
    // give -4 and is held at 0.
    EXPECT_EQ(ThemeRows::connectorLineHeight(50), 38);
    EXPECT_EQ(ThemeRows::connectorLineHeight(8), 0);
    // The elbow is 5 narrower than the indent, held at 0 in the same way.
    EXPECT_EQ(ThemeRows::treeRowElbowWidth(26), 21);
    EXPECT_EQ(ThemeRows::treeRowElbowWidth(5), 0) << "a small indent keeps an empty frame";
    EXPECT_EQ(ThemeRows::treeRowElbowWidth(2), 0);
}

TEST(ThemeRows, TheElbowDropsCurvesAndRunsAlongTheBottom) {
    // The drop stops at 15, 7 above the bottom, and curves with its control point in the corner
    // (0, 22) to (7, 22) before running on to the full width.
    const QPainterPath expected =
        SvgPathShape(QStringLiteral("M 0 0 L 0 15 Q 0 22 7 22 L 21 22")).path({0, 0, 300, 105});
    EXPECT_EQ(svgPathText(ThemeRows::elbow(QSizeF(21, 22))), svgPathText(expected));
    EXPECT_EQ(ThemeRows::elbow(QSizeF(21, 22)).currentPosition(), QPointF(21, 22));
}
