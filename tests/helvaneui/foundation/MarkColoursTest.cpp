/*
 * Checks the fixed colours of the small marks against literal values, in one table. The logo,
 * tile, mark and avatar looks arrive as QVariantMaps, so each colour is taken out by key and
 * converted to a QColor, while the dot's highlight comes as a QColor directly. A single loop then
 * compares the rows, and nothing is drawn.
 */
#include "HelvaneUI/foundation/IdentityLooks.h"
#include "HelvaneUI/foundation/LiveMarks.h"
#include "HelvaneUI/foundation/ThemeLooks.h"

#include <QColor>

#include <gtest/gtest.h>

namespace {

// The fixed colours of the small marks, as their views draw them.
TEST(MarkColours, EachMarkTakesItsColoursFromItsLook) {
    struct Case {
        const char* what;
        QColor colour;
        QColor expected;
    };
    const QVariantMap logo = ThemeLooks::agentLogo(QStringLiteral("claude"), 28);
    const QVariantMap tile = ThemeLooks::glyphTile(32, QVariant());
    const QVariantMap mark = IdentityLooks::assistantMark(24, QStringLiteral("working"), QString(), QString());
    const QVariantMap avatar = IdentityLooks::memberAvatar();
    const QList<Case> cases = {
        {"logo square", logo.value(QStringLiteral("fill")).value<QColor>(), QColor(26, 26, 28)},
        {"tile square", tile.value(QStringLiteral("fill")).value<QColor>(), QColor(23, 23, 26)},
        {"tile rim", tile.value(QStringLiteral("rim")).value<QColor>(), QColor::fromRgbF(1, 1, 1, 0.1)},
        {"working badge", mark.value(QStringLiteral("workingColor")).value<QColor>(), QColor(0x8A, 0xBD, 0x9C)},
        {"needs-you badge", mark.value(QStringLiteral("needsYouColor")).value<QColor>(), QColor(0xC9, 0xAA, 0x84)},
        {"badge outline", mark.value(QStringLiteral("outlineColor")).value<QColor>(), QColor(0, 0, 0)},
        {"avatar top", avatar.value(QStringLiteral("top")).value<QColor>(), QColor(90, 90, 96)},
        {"avatar bottom", avatar.value(QStringLiteral("bottom")).value<QColor>(),
         QColor::fromRgbF(90 / 255.0, 90 / 255.0, 96 / 255.0, 0.85)},
        {"avatar rim", avatar.value(QStringLiteral("rim")).value<QColor>(), QColor::fromRgbF(0, 0, 0, 0.6)},
        {"avatar initial", avatar.value(QStringLiteral("ink")).value<QColor>(), QColor::fromRgbF(1, 1, 1, 0.95)},
        {"dot light", LiveMarks::dotHighlight(), QColor::fromRgbF(1, 1, 1, 0.25)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // `rgb()` reports full opacity whatever the colour's alpha, so this compares red, green
        // and blue alone, as bytes.
        EXPECT_EQ(c.colour.rgb(), c.expected.rgb());
        // Alpha is compared apart and loosely: 0.002 is just over half a step of a byte (1/510,
        // about 0.00196). An alpha of 0.1 kept as 26/255 reads 0.10196 and still matches.
        EXPECT_NEAR(c.colour.alphaF(), c.expected.alphaF(), 0.002);
    }
}

}  // namespace
