// The colours the look tables hand to QML: each keeps its hue and carries
// the table's opacity, so no view mixes a colour of its own.

#include "HelvaneUI/foundation/LitSurfaceLook.h"
#include "HelvaneUI/foundation/MarkSizes.h"

#include <gtest/gtest.h>

namespace {

void expectColour(const QColor& actual, const QColor& hue, double opacity) {
    EXPECT_EQ(actual.rgb(), hue.rgb()) << actual.name().toStdString();
    EXPECT_NEAR(actual.alphaF(), opacity, 0.002);
}

TEST(LookColours, MarksTakeTheirOpacitiesFromTheirTable) {
    const QColor accent(0x30, 0xA0, 0xF0);
    expectColour(MarkSizes::pillFill(accent), accent, 0.13);
    expectColour(MarkSizes::pillBorder(accent), accent, 0.18);
    expectColour(MarkSizes::ringTrack(), Qt::white, 0.08);
    expectColour(MarkSizes::ringText(Qt::black), Qt::black, 0.9);
}

TEST(LookColours, TheLitSurfaceSheenFollowsItsStrength) {
    expectColour(LitSurfaceLook::sheenTopColor(1), Qt::white, 0.075);
    expectColour(LitSurfaceLook::sheenBottomColor(1), Qt::white, 0.028);
    expectColour(LitSurfaceLook::sheenTopColor(0.5), Qt::white, 0.0375);
    expectColour(LitSurfaceLook::sheenBottomColor(0), Qt::white, 0);
    const QColor tint(0xFF, 0x80, 0x20);
    expectColour(LitSurfaceLook::tintGlow(tint), tint, 0.16);
    expectColour(LitSurfaceLook::borderTopColor(), Qt::white, 0.13);
    expectColour(LitSurfaceLook::borderBottomColor(), Qt::white, 0.035);
}

}  // namespace
