// The liquid neck's geometry with its own numbers: nothing of the droplet at
// the start, the neck showing, thinning and letting go as it swells out,
// the bubble and the opened panel, the edges that lead while it opens,
// values beyond 0 ... 1, the shared panel height, and one neck's outline
// worked out by hand.

#include "HelvaneUI/bubbles/LiquidGeometry.h"
#include "HelvaneUI/bubbles/LiquidTrays.h"
#include "HelvaneUI/bubbles/TrayBubble.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The smallest appear (in steps of a thousandth) at which a condition holds.
double firstAppear(const std::function<bool(const LiquidGeometry&)>& holds) {
    // Counts in whole steps and divides, so the values tried carry no summed rounding error. When
    // nothing matches, the -1 returned lies far outside the tolerances allowed below, and the
    // check fails.
    for (int step = 0; step <= 1000; ++step) {
        if (holds(LiquidGeometry(step / 1000.0, 0, 0))) {
            return step / 1000.0;
        }
    }
    return -1;
}

void expectRect(const QRectF& actual, const QRectF& expected, double within = 1e-9) {
    EXPECT_NEAR(actual.x(), expected.x(), within);
    EXPECT_NEAR(actual.y(), expected.y(), within);
    EXPECT_NEAR(actual.width(), expected.width(), within);
    EXPECT_NEAR(actual.height(), expected.height(), within);
}

}  // namespace

TEST(LiquidGeometry, NothingShowsAtTheStart) {
    const LiquidGeometry start(0, 0, 0);
    EXPECT_EQ(start.bodyOpacity(), 0);
    EXPECT_EQ(start.rimOpacity(), 0);
    EXPECT_EQ(start.shadowOpacity(), 0);
    EXPECT_FALSE(start.neckShown()) << "the droplet's centre, 296, is right of the root at 284";
    // The droplet starts 15.5 wide, a quarter of the 62 the finished bubble measures; half of it,
    // 7.75, is taken off each centre coordinate.
    expectRect(start.shape(), QRectF(296 - 7.75, 70 - 7.75, 15.5, 15.5));
    EXPECT_EQ(LiquidGeometry(0.02, 0, 0).bodyOpacity(), 0) << "a step past 0.02, not a fade";
    EXPECT_EQ(LiquidGeometry(0.021, 0, 0).bodyOpacity(), 1);
}

TEST(LiquidGeometry, TheNeckShowsThinsAndLetsGo) {
    EXPECT_NEAR(firstAppear([](const LiquidGeometry& g) { return g.neckShown(); }), 0.081, 0.002);
    // The limit of 0.2 skips the stretch before 0.081, where the neck is not shown yet either;
    // without it the search would stop at step 0.
    const double gone = firstAppear([](const LiquidGeometry& g) { return g.appear > 0.2 && !g.neckShown(); });
    EXPECT_NEAR(gone, 0.537, 0.002);
    // The neck goes before the pinch reaches 0, since an outline is refused from 0.04 down: a
    // right edge of about 258.3 against 257.3.
    const double loose = firstAppear([](const LiquidGeometry& g) { return g.appear > 0.2 && g.pinch() == 0; });
    EXPECT_NEAR(loose, 0.564, 0.002);
    double leftmost = 1000;
    double leftmostAt = 0;
    // The right edge swings left to about 253.4 and comes back to 256 at full appear. The loop
    // walks the whole way, so a pinch that rose again on the return would be noticed.
    for (int step = 564; step <= 1000; ++step) {
        const LiquidGeometry g(step / 1000.0, 0, 0);
        EXPECT_EQ(g.pinch(), 0) << step;
        EXPECT_LT(g.shape().right(), 257.3);
        if (g.shape().right() < leftmost) {
            leftmost = g.shape().right();
            leftmostAt = g.appear;
        }
    }
    EXPECT_NEAR(leftmost, 253.4, 0.1);
    EXPECT_NEAR(leftmostAt, 0.8, 0.02);
    EXPECT_EQ(LiquidGeometry(0.1, 0, 0).pinch(), 1) << "whole while the right edge is at 282 or more";
    // The pinch falls in a straight line from 1 at a right edge of 282 to 0 at 257.3, a span of
    // 24.7; an edge halfway, at 269.65, would give 0.5.
    EXPECT_NEAR(LiquidGeometry(0.3, 0, 0).pinch(), 1 - (282 - LiquidGeometry(0.3, 0, 0).shape().right()) / 24.7, 1e-12);
}

TEST(LiquidGeometry, TheBubbleOutAndThePanelOpen) {
    const LiquidGeometry out(1, 0, 0, 300);
    expectRect(out.shape(), QRectF(194, 39, 62, 62));
    EXPECT_DOUBLE_EQ(out.cornerRadius(), 31);
    EXPECT_NEAR(out.h1(), 28.52, 1e-9);
    EXPECT_FALSE(out.neckShown());
    EXPECT_NEAR(out.shadowOpacity(), 0.35, 1e-12);
    EXPECT_DOUBLE_EQ(out.rimOpacity(), 1);

    const LiquidGeometry open(1, 1, 0, 300);
    expectRect(open.shape(), QRectF(33, 39, 236, 300));
    EXPECT_EQ(open.shape().bottom(), 339);
    EXPECT_DOUBLE_EQ(open.cornerRadius(), 20);
    EXPECT_FALSE(open.neckShown());
}

TEST(LiquidGeometry, HalfOpenTheLeftAndBottomEdgesLead) {
    const QRectF half = LiquidGeometry(1, 0.5, 0, 300).shape();
    // From bubble to panel the left edge travels from 194 to 33, the bottom from 101 to 339 and
    // the right only from 256 to 269. At half open the first two have covered about 67 % of their
    // way, the right edge about 41 %.
    EXPECT_NEAR(half.left(), 86.1, 0.05);
    EXPECT_NEAR(half.right(), 261.3, 0.05);
    EXPECT_DOUBLE_EQ(half.top(), 39);
    EXPECT_NEAR(half.bottom(), 260.5, 0.05);
    EXPECT_EQ(LiquidGeometry(1, 0.4, 0, 300).pinch(), 0) << "the panel opening takes the neck";
    EXPECT_EQ(LiquidGeometry(0.3, 0.4, 0, 300).pinch(), 0);
    // At appear 0.1 the pinch is 1 while the panel is shut; 0.2 of opening halves it and 0.4
    // leaves nothing.
    EXPECT_NEAR(LiquidGeometry(0.1, 0.2, 0, 300).pinch(), 0.5, 1e-12);
}

TEST(LiquidGeometry, OnlyTheShapeClampsItsValues) {
    const LiquidGeometry beyond(1.2, 0, 1, 300);
    expectRect(beyond.shape(), LiquidGeometry(1, 0, 1, 300).shape());
    EXPECT_NEAR(beyond.rimOpacity(), (1.2 - 0.7) / 0.3, 1e-12) << "above 1, drawn as full";
    EXPECT_NEAR(beyond.shadowOpacity(), 1.2 * 0.35, 1e-12);
    EXPECT_DOUBLE_EQ(beyond.glowOpacity(), 0.4);
    expectRect(LiquidGeometry(-0.5, -1, 0, 300).shape(), LiquidGeometry(0, 0, 0, 300).shape());
    expectRect(LiquidGeometry(1, 1.5, 0, 300).shape(), QRectF(33, 39, 236, 300));
    // The radius runs from half the shape's width to 20 with the raw 1.5 as its weight, while the
    // shape itself stops at 236 wide: 30 - 59 = -29.
    EXPECT_DOUBLE_EQ(LiquidGeometry(1, 1.5, 0, 300).cornerRadius(), 20 * 1.5 - 0.5 * 118);
    // Not a number counts as 0; otherwise it would spread into the coordinates.
    expectRect(LiquidGeometry(std::nan(""), 0, 0, 300).shape(), LiquidGeometry(0, 0, 0, 300).shape());
}

TEST(LiquidGeometry, AChangedPanelHeightTakesEffectAtTheNextLayout) {
    LiquidTrays trays;
    QSignalSpy told(&trays, &LiquidTrays::panelHeightChanged);
    // Without a fourth value the geometry uses the shared height, which this test expects to find
    // at 300.
    EXPECT_EQ(LiquidGeometry(1, 1, 0).shape().height(), 300);
    TrayBubble::setPanelHeight(240);
    EXPECT_EQ(told.size(), 1);
    EXPECT_EQ(LiquidTrays::panelHeight(), 240);
    EXPECT_EQ(LiquidGeometry(1, 1, 0).shape(), QRectF(33, 39, 236, 240));
    TrayBubble::setPanelHeight(240);
    EXPECT_EQ(told.size(), 1) << "told only of a real change";
    // Put back because the height is shared and outlives this test; the step from 240 is itself a
    // real change, hence the second signal.
    TrayBubble::setPanelHeight(TrayBubble::defaultPanelHeight);
    EXPECT_EQ(told.size(), 2);
}

TEST(NeckShape, OneOutlineWorkedOutByHand) {
    // fromX 284, toX 260, y 70, h0 30, h1 20, pinch 0.5:
    // hL = (0.4 + 0.3) x 30 = 21; hR = (0.35 + 0.325) x 20 = 13.5;
    // m = 272; w = (0.08 + 0.72 x 0.25) x 20 = 5.2.
    const NeckShape neck{284, 260, 70, 30, 20, 0.5};
    const std::optional<NeckShape::Outline> outline = neck.outline();
    ASSERT_TRUE(outline);
    EXPECT_EQ(outline->rootTop, QPointF(284, 49));
    EXPECT_EQ(outline->upperControl.x(), 272);
    EXPECT_NEAR(outline->upperControl.y(), 64.8, 1e-12);
    EXPECT_EQ(outline->dropTop, QPointF(260, 56.5));
    EXPECT_EQ(outline->dropBottom, QPointF(260, 83.5));
    EXPECT_EQ(outline->lowerControl.x(), 272);
    EXPECT_NEAR(outline->lowerControl.y(), 75.2, 1e-12);
    EXPECT_EQ(outline->rootBottom, QPointF(284, 91));

    // The extra brackets keep the commas in the braces from splitting the macro's argument. The
    // limit is strict: 0.04 gives no outline, 0.041 does.
    EXPECT_FALSE((NeckShape{284, 260, 70, 30, 20, 0.04}.outline())) << "let go at 0.04";
    EXPECT_TRUE((NeckShape{284, 260, 70, 30, 20, 0.041}.outline()));
    EXPECT_FALSE((NeckShape{284, 284, 70, 30, 20, 1}.outline())) << "no neck until the droplet passes the root";
}

TEST(LiquidGeometry, TheTrayBuildsItsNeckFromTheFrame) {
    // 0.3 lies between 0.081 and 0.537, where the neck is shown; the last check reads through the
    // optional outline and needs one to be there.
    const LiquidGeometry g(0.3, 0, 0, 300);
    const NeckShape neck = g.neck();
    EXPECT_EQ(neck.fromX, 284);
    EXPECT_DOUBLE_EQ(neck.toX, g.shape().center().x());
    EXPECT_EQ(neck.y, 70);
    EXPECT_EQ(neck.h0, 30);
    EXPECT_DOUBLE_EQ(neck.h1, g.h1());
    EXPECT_DOUBLE_EQ(neck.pinch, g.pinch());
    EXPECT_EQ(g.neckRootTop(), neck.outline()->rootTop);
}
