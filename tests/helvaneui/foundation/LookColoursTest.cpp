// The colours the look tables hand to QML: each keeps its hue and carries
// the table's opacity, so no view mixes a colour of its own.

#include "HelvaneUI/foundation/LitSurfaceLook.h"
#include "HelvaneUI/foundation/MarkSizes.h"
#include "HelvaneUI/foundation/SegmentedControlState.h"
#include "HelvaneUI/foundation/SurfaceColours.h"

#include <gtest/gtest.h>

namespace {

// Checks hue and opacity apart, as rgb() leaves the alpha out. The tolerance of 0.002 just covers
// an opacity rounded to 8 bits, which is off by at most 1 / 510, about 0.00196.
void expectColour(const QColor& actual, const QColor& hue, double opacity) {
    EXPECT_EQ(actual.rgb(), hue.rgb()) << actual.name().toStdString();
    EXPECT_NEAR(actual.alphaF(), opacity, 0.002);
}

TEST(LookColours, MarksTakeTheirOpacitiesFromTheirTable) {
    const QColor accent(0x30, 0xA0, 0xF0);
    // Fill and border share the accent's hue and differ in opacity alone, the border being the
    // stronger.
    expectColour(MarkSizes::pillFill(accent), accent, 0.13);
    expectColour(MarkSizes::pillBorder(accent), accent, 0.18);
    expectColour(MarkSizes::ringTrack(), Qt::white, 0.08);
    expectColour(MarkSizes::ringText(Qt::black), Qt::black, 0.9);
}

TEST(LookColours, TheLitSurfaceSheenFollowsItsStrength) {
    expectColour(LitSurfaceLook::sheenTopColor(1), Qt::white, 0.075);
    expectColour(LitSurfaceLook::sheenBottomColor(1), Qt::white, 0.028);
    // The strength multiplies the opacity: 0.5 * 0.075 = 0.0375.
    expectColour(LitSurfaceLook::sheenTopColor(0.5), Qt::white, 0.0375);
    // Even at strength 0 the hue has to stay white. Qt::transparent would fail here, being black
    // with no alpha.
    expectColour(LitSurfaceLook::sheenBottomColor(0), Qt::white, 0);
    const QColor tint(0xFF, 0x80, 0x20);
    expectColour(LitSurfaceLook::tintGlow(tint), tint, 0.16);
    expectColour(LitSurfaceLook::borderTopColor(), Qt::white, 0.13);
    expectColour(LitSurfaceLook::borderBottomColor(), Qt::white, 0.035);
}

TEST(LookColours, TheDarkSurfacesKeepTheirHuesAndTakeTheirOpacities) {
    // An arbitrary hue for the functions that take one, so a colour fixed inside them would show
    // up as a mismatch.
    const QColor hue(0x30, 0xC0, 0x60);
    struct Case {
        const char* name;
        QColor actual;
        QColor hue;
        double opacity;
    };
    // The sparkline's bottom keeps the hue at opacity 0, so its fill fades out within one colour.
    // A selected segment likewise keeps white but drops from 0.065 to 0, so hovering it adds
    // nothing visible.
    const Case cases[] = {
        {"tile base", SurfaceColours::tileBase(), QColor(26, 26, 29), 1},
        {"tile sheen", SurfaceColours::tileSheen(), Qt::white, 0.07},
        {"tile border top", SurfaceColours::tileBorderTop(), Qt::white, 0.14},
        {"tile border bottom", SurfaceColours::tileBorderBottom(), Qt::white, 0.04},
        {"thumb base", SurfaceColours::thumbBase(), QColor(20, 20, 23), 1},
        {"thumb glow", SurfaceColours::thumbGlow(hue), hue, 0.2},
        {"thumb metric", SurfaceColours::thumbMetric(), Qt::white, 0.92},
        {"card top", SurfaceColours::cardTop(), Qt::white, 0.085},
        {"card bottom", SurfaceColours::cardBottom(), Qt::white, 0.04},
        {"halo glow", SurfaceColours::haloGlow(hue), hue, 0.5},
        {"backdrop glow", SurfaceColours::backdropGlow(), Qt::white, 0.06},
        {"sparkline top", SurfaceColours::sparklineFillTop(hue), hue, 0.28},
        {"sparkline bottom", SurfaceColours::sparklineFillBottom(hue), hue, 0},
        {"thread line", SurfaceColours::threadLine(), Qt::white, 0.16},
        {"segment hover", SegmentedControlState::hoverFill(false, true), Qt::white, 0.065},
        {"selected segment hover", SegmentedControlState::hoverFill(true, true), Qt::white, 0},
    };
    for (const Case& c : cases) {
        // Failures are reported at the lines inside expectColour, which are the same for every
        // row, so the trace is what names the row.
        SCOPED_TRACE(c.name);
        expectColour(c.actual, c.hue, c.opacity);
    }
}

}  // namespace
