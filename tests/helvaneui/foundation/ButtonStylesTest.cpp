// The button looks in their states, and the blurred picture of their shadows.

#include "HelvaneUI/foundation/ButtonStyles.h"
#include "HelvaneUI/foundation/ShadowImage.h"
#include "HelvaneUI/foundation/UpdateBar.h"

#include <QFont>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Style = ButtonStyles::Style;
using State = ButtonStyles::State;

// Uses the dark palette throughout, so checks against the light one call ButtonStyles::look
// themselves. The default state is an enabled button at rest.
ButtonLook lookOf(Style style, State state = {}) {
    return ButtonStyles::look(style, state, Palette::dark());
}

// Enabled and pressed, with nothing else changed. Tests copy it when they need a further flag.
State pressed() {
    State state;
    state.pressed = true;
    return state;
}

}  // namespace

TEST(ButtonStyles, FullWidthTextStyles) {
    const ButtonLook primary = lookOf(Style::Primary);
    EXPECT_TRUE(primary.fullWidth);
    EXPECT_EQ(primary.minHeight, 44);
    EXPECT_EQ(primary.fontWeight, QFont::DemiBold);
    // Dark text, because the primary face is a light gradient even under the dark palette.
    EXPECT_EQ(primary.foreground, QColor(0x10, 0x10, 0x10));
    EXPECT_EQ(primary.background, ButtonKinds::Background::VerticalGradient);
    EXPECT_EQ(primary.gradientTop, QColor(0xFA, 0xFA, 0xFB));
    EXPECT_EQ(primary.gradientBottom, QColor(0xDC, 0xDC, 0xE0));
    EXPECT_EQ(primary.radius, 12);
    // Compared exactly, as are most plain numbers in these tests: a value reached through rounding
    // arithmetic could fail here.
    EXPECT_EQ(lookOf(Style::Primary, pressed()).scale, 0.98);
    EXPECT_FALSE(lookOf(Style::Primary, pressed()).pressMotion.animated) << "the press look switches at once";

    EXPECT_EQ(lookOf(Style::Secondary).fill, QColor(0x19, 0x19, 0x1B));
    EXPECT_EQ(lookOf(Style::Secondary).radius, 11);
    // The secondary button answers a press by dimming to 0.8, and the ghost, which has no face,
    // dims further to 0.6.
    EXPECT_EQ(lookOf(Style::Secondary, pressed()).opacity, 0.8);
    EXPECT_EQ(lookOf(Style::Ghost).background, ButtonKinds::Background::None);
    EXPECT_EQ(lookOf(Style::Ghost, pressed()).opacity, 0.6);
    EXPECT_EQ(lookOf(Style::Ghost).foreground, QColor(0x92, 0x92, 0x98));
}

TEST(ButtonStyles, QuietAndPearlCapsules) {
    const ButtonLook quiet = lookOf(Style::Quiet);
    // A radius of -1 marks a capsule, here and in the other pill-shaped looks.
    EXPECT_EQ(quiet.radius, -1);
    EXPECT_EQ(quiet.foreground, Palette::dark().secondary);
    // Read through alphaF because QColor keeps 16 bits per channel: 0.0001 is stored as 7 / 65535,
    // about 0.000107. In 8 bits it would round to 0 and the fill would seem absent.
    EXPECT_GT(quiet.fill.alphaF(), 0) << "at rest the capsule is filled, faintly";
    EXPECT_NEAR(quiet.fill.alphaF(), 0.0001, 0.00002);
    // The tolerance of 0.002 covers rounding to 8 bits, where neighbouring values lie 1 / 255,
    // about 0.004, apart.
    EXPECT_NEAR(lookOf(Style::Quiet, pressed()).fill.alphaF(), 0.1, 0.002);
    EXPECT_EQ(ButtonStyles::look(Style::Quiet, {}, Palette::light()).foreground, Palette::light().secondary);

    const ButtonLook pearl = lookOf(Style::Pearl);
    EXPECT_EQ(pearl.background, ButtonKinds::Background::PearlSurface);
    // Tied to the update bar's ink rather than to a number, so the two must change together.
    EXPECT_EQ(pearl.foreground, UpdateBar::ink());
    EXPECT_EQ(pearl.paddingH, 13);
    EXPECT_NEAR(pearl.shadowColor.alphaF(), 0.45, 0.002);
    // The shadow weakens under a press, from 0.45 to 0.2, while the face shrinks to 0.96.
    EXPECT_NEAR(lookOf(Style::Pearl, pressed()).shadowColor.alphaF(), 0.2, 0.002);
    EXPECT_EQ(lookOf(Style::Pearl, pressed()).scale, 0.96);
    EXPECT_EQ(pearl.pressMotion.response, 0.2);
    EXPECT_EQ(pearl.pressMotion.damping, 0.7);
}

TEST(ButtonStyles, FullWidthButtonsFadeWhenDisabled) {
    State disabled;
    disabled.enabled = false;
    // The full opacity at rest is checked beside each faded one, so that a look that is faint in
    // every state cannot pass.
    EXPECT_EQ(lookOf(Style::Primary).opacity, 1);
    EXPECT_EQ(lookOf(Style::Primary, disabled).opacity, 0.42);
    EXPECT_EQ(lookOf(Style::Secondary).opacity, 1);
    EXPECT_EQ(lookOf(Style::Secondary, disabled).opacity, 0.42);
}

// The pearl face fades as the other disabled buttons do, and does not
// shrink under a press it does not take.
TEST(ButtonStyles, ThePearlFadesWhenDisabledAndDoesNotShrink) {
    State disabled;
    disabled.enabled = false;
    EXPECT_EQ(lookOf(Style::Pearl).opacity, 1);
    // Compared with the primary button and not with a number, so a change to the shared fade
    // cannot leave the pearl behind.
    EXPECT_EQ(lookOf(Style::Pearl, disabled).opacity, lookOf(Style::Primary, disabled).opacity);
    // The same state now carries a press as well. The disabled flag must win, and the last line
    // shows that an enabled press does shrink the face.
    disabled.pressed = true;
    EXPECT_EQ(lookOf(Style::Pearl, disabled).scale, 1);
    EXPECT_EQ(lookOf(Style::Pearl, pressed()).scale, 0.96);
}

TEST(ButtonStyles, GlassControls) {
    // Both flags are set to show which one each value obeys: opacity and stroke follow the
    // disabled flag, the surface's brightness follows the pointer.
    State disabledHovered;
    disabledHovered.enabled = false;
    disabledHovered.hovered = true;
    const ButtonLook disabled = lookOf(Style::Chip, disabledHovered);
    EXPECT_EQ(disabled.opacity, 0.42);
    EXPECT_EQ(disabled.strokeOpacity, 0.08) << "a disabled control's stroke stays faint under the pointer";
    EXPECT_EQ(disabled.litStrength, 1.5) << "its surface still brightens";

    State hovered;
    hovered.hovered = true;
    // The enabled counterpart of the 0.08 above: the pointer raises the stroke only where the
    // control can be used.
    EXPECT_EQ(lookOf(Style::Chip, hovered).strokeOpacity, 0.24);
    // A press lights the surface beyond the 1.5 that the pointer alone gives.
    EXPECT_EQ(lookOf(Style::Chip, pressed()).litStrength, 1.8);
    EXPECT_EQ(lookOf(Style::Chip, pressed()).scale, 0.97);
    EXPECT_EQ(lookOf(Style::Chip).minHeight, 29);
    EXPECT_EQ(lookOf(Style::GlassIcon).fixedSide, 28);
    EXPECT_EQ(lookOf(Style::GlassIcon).background, ButtonKinds::Background::LitSurface);

    // Reduced motion drops the shrinking itself, not only its animation, so the control keeps its
    // size even while held. The two durations after it apply when motion is allowed.
    State reduced = pressed();
    reduced.reduceMotion = true;
    const ButtonLook still = lookOf(Style::GlassIcon, reduced);
    EXPECT_EQ(still.scale, 1);
    EXPECT_FALSE(still.pressMotion.animated);
    EXPECT_FALSE(still.hoverMotion.animated);
    EXPECT_EQ(lookOf(Style::GlassIcon).hoverMotion.durationMs, 140);
    EXPECT_EQ(lookOf(Style::GlassIcon).pressMotion.durationMs, 120);
}

// The notch cards' light pill: fixed colours under both schemes, 97 % while
// pressed, and, where the pill itself has no disabled look, faded and still
// when it cannot be pressed.
TEST(ButtonStyles, ProminentChip) {
    const ButtonLook chip = lookOf(Style::ProminentChip);
    EXPECT_EQ(chip.fontSize, 12.5);
    EXPECT_EQ(chip.fontWeight, QFont::DemiBold);
    EXPECT_EQ(chip.foreground, QColor(16, 16, 16));
    EXPECT_EQ(chip.paddingH, 13);
    EXPECT_EQ(chip.paddingV, 6.5);
    EXPECT_EQ(chip.radius, -1);
    EXPECT_EQ(chip.background, ButtonKinds::Background::VerticalGradient);
    EXPECT_EQ(chip.gradientTop, QColor(250, 250, 251));
    EXPECT_EQ(chip.gradientBottom, QColor(216, 216, 220));
    EXPECT_EQ(chip.opacity, 1);
    EXPECT_FALSE(chip.pressMotion.animated) << "the style adds no animation of its own";
    EXPECT_EQ(lookOf(Style::ProminentChip, pressed()).scale, 0.97);
    // Compares the whole look and not single colours, so any field that began to follow the
    // palette would fail here.
    EXPECT_EQ(ButtonStyles::look(Style::ProminentChip, pressed(), Palette::light()),
              lookOf(Style::ProminentChip, pressed()))
        << "the same in both schemes";

    State disabled;
    disabled.enabled = false;
    // Its own fade of 0.45, slightly less faint than the 0.42 of the full-width and glass buttons.
    EXPECT_EQ(lookOf(Style::ProminentChip, disabled).opacity, 0.45);
    disabled.pressed = true;
    EXPECT_EQ(lookOf(Style::ProminentChip, disabled).scale, 1) << "a disabled chip does not shrink";
}

TEST(ButtonStyles, MacPillByKindHoverPressAndSize) {
    using Kind = ButtonKinds::PillKind;
    // `fill` is the opacity of a white face: each pill is white, and only its strength tells the
    // kinds apart.
    struct Case {
        Kind kind;
        bool hovered;
        double fill;
        QColor foreground;
    };
    // The pointer works in opposite directions: the solid white pill thins from 1.0 to 0.9, while
    // the faint one grows from 0.11 to 0.16.
    for (const Case& c :
         {Case{Kind::ProminentPill, false, 1.0, Qt::black}, Case{Kind::ProminentPill, true, 0.9, Qt::black},
          Case{Kind::SecondaryPill, false, 0.11, Qt::white}, Case{Kind::SecondaryPill, true, 0.16, Qt::white}}) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << " hovered " << c.hovered);
        State state;
        state.hovered = c.hovered;
        const ButtonLook look = ButtonStyles::look(Style::MacPill, state, Palette::dark(), {c.kind});
        EXPECT_EQ(look.background, ButtonKinds::Background::Solid);
        EXPECT_EQ(look.radius, -1) << "a capsule";
        // QColor::rgb() reports full opacity whatever the alpha, so this checks the colour alone
        // and the next line checks the strength.
        EXPECT_EQ(look.fill.rgb(), QColor(Qt::white).rgb());
        EXPECT_NEAR(look.fill.alphaF(), c.fill, 0.003);
        EXPECT_EQ(look.foreground, c.foreground);
        EXPECT_EQ(look.fontWeight, QFont::DemiBold);
        EXPECT_EQ(look.opacity, 1);
        EXPECT_EQ(look.hoverMotion, Motion::spring(0.19, 0.92));
        EXPECT_EQ(ButtonStyles::look(Style::MacPill, state, Palette::light(), {c.kind}), look)
            << "fixed colours, whatever the palette";
    }

    struct Size {
        bool wide;
        bool small;
        double fontSize, paddingH, minHeight, minWidth;
    };
    // The two flags are independent, so each pairing is tried. Small changes the font, the padding
    // and the height. Wide changes only the least width, from 0 to 300.
    for (const Size& size : {Size{false, false, 14, 20, 38, 0}, Size{false, true, 12.5, 12, 28, 0},
                             Size{true, false, 14, 20, 38, 300}, Size{true, true, 12.5, 12, 28, 300}}) {
        SCOPED_TRACE(testing::Message() << "wide " << size.wide << " small " << size.small);
        const ButtonLook look =
            ButtonStyles::look(Style::MacPill, {}, Palette::dark(), {Kind::SecondaryPill, size.wide, size.small});
        EXPECT_EQ(look.fontSize, size.fontSize);
        EXPECT_EQ(look.paddingH, size.paddingH);
        EXPECT_EQ(look.minHeight, size.minHeight);
        EXPECT_EQ(look.minWidth, size.minWidth);
        EXPECT_FALSE(look.fullWidth) << "the pill hugs its label";
    }

    const ButtonLook held = ButtonStyles::look(Style::MacPill, pressed(), Palette::dark(), {Kind::ProminentPill});
    EXPECT_EQ(held.scale, 0.98);
    EXPECT_EQ(held.opacity, 0.8);
    EXPECT_FALSE(held.pressMotion.animated) << "pressing is not animated";
    // All eight pairings of kind, size and press. The disabled 0.35 replaces the pressed 0.8:
    // multiplying the two would give 0.28 and fail.
    for (const Kind kind : {Kind::ProminentPill, Kind::SecondaryPill}) {
        for (const bool small : {false, true}) {
            for (const bool press : {false, true}) {
                State disabled;
                disabled.enabled = false;
                disabled.pressed = press;
                EXPECT_EQ(ButtonStyles::look(Style::MacPill, disabled, Palette::dark(), {kind, false, small}).opacity,
                          0.35);
            }
        }
    }
}

TEST(ButtonStyles, PressableRowShrinksTowardsItsLeadingEdge) {
    const ButtonLook row = lookOf(Style::PressableRow, pressed());
    EXPECT_EQ(row.scale, 0.98);
    // The row shrinks about its leading edge, so that edge stays in place while it is held.
    EXPECT_TRUE(row.scaleFromLeading);
    EXPECT_EQ(row.opacity, 0.6);
    EXPECT_EQ(row.background, ButtonKinds::Background::None);
}

TEST(ShadowImage, EveryPixelIsTheShapeUnderANormalisedGaussian) {
    // A 6 x 4 square shadow of radius 4: a Gaussian of deviation 2, cut
    // three deviations out and normalised, over a 6-pixel margin.
    const QImage picture = ShadowImage::render(QSizeF(6, 4), 0, Qt::black, 4, 1);
    // The margin is three deviations of 2, so 6 on every side: 6 + 12 = 18 wide and 4 + 12 = 16
    // high.
    ASSERT_EQ(picture.size(), QSize(18, 16));
    std::vector<double> kernel;
    double sum = 0;
    for (int i = -6; i <= 6; ++i) {
        // A Gaussian's exponent is i * i over twice the squared deviation, here 2 * 2 * 2 = 8. The
        // thirteen weights fall from 1 in the middle to about 0.011 at either end.
        kernel.push_back(std::exp(-(i * i) / 8.0));
        sum += kernel.back();
    }
    // The shape fills columns 6 to 11 and rows 6 to 9. Positions beyond the picture count as
    // uncovered, so the sums below need no check at its border.
    const auto covered = [](int x, int y) { return x >= 6 && x < 12 && y >= 6 && y < 10; };
    int worst = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            double alpha = 0;
            for (int j = -6; j <= 6; ++j) {
                for (int i = -6; i <= 6; ++i) {
                    // The offsets run from -6, so 6 is added to index the weights. One weight
                    // applies per axis, hence the division by the sum twice: a pixel whose whole
                    // neighbourhood was covered would come to exactly 1.
                    alpha += covered(x + i, y + j) ? kernel[size_t(i + 6)] * kernel[size_t(j + 6)] / (sum * sum) : 0;
                }
            }
            // Keeps only the largest error, so a wrong picture reports one figure instead of up to
            // 288 failures.
            worst = std::max(worst, std::abs(picture.pixelColor(x, y).alpha() - qRound(alpha * 255)));
        }
    }
    // One step in 255 is left for rounding.
    EXPECT_LE(worst, 1);
}

TEST(ShadowImage, FullColourInsideSoftEdgesOutsideAndSharpPixelsOnHighDensityScreens) {
    // A translucent colour with three different channels, so that lost opacity or swapped channels
    // would show.
    const QColor shadow = QColor::fromRgbF(0.2f, 0.4f, 0.6f, 0.5f);
    for (const double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        const QImage picture = ShadowImage::render(QSizeF(40, 20), 6, shadow, 8, scale);
        // The margin is in logical units and is scaled with the shape: 40 by 20 becomes 64 by 44
        // pixels at scale 1 and 128 by 88 at scale 2.
        const double margin = ShadowImage::margin(8);
        EXPECT_EQ(margin, 12);
        EXPECT_EQ(picture.size(), QSize(qRound((40 + 2 * margin) * scale), qRound((20 + 2 * margin) * scale)));
        EXPECT_EQ(picture.devicePixelRatio(), scale);
        // Takes logical positions and turns them into pixels, so the same checks serve both
        // scales.
        const auto at = [&](double x, double y) { return picture.pixelColor(qRound(x * scale), qRound(y * scale)); };
        const QColor centre = at(margin + 20, margin + 10);
        EXPECT_NEAR(centre.alphaF(), 0.5, 0.03) << "the middle of the shape keeps the shadow's opacity";
        EXPECT_NEAR(centre.redF(), 0.2, 0.02);
        EXPECT_NEAR(centre.blueF(), 0.6, 0.02);
        // This point lies on the bottom edge, 12 + 20 = 32 down. Half of the blur's weight falls
        // on the shape there, giving 0.5 * 0.5 = 0.25.
        EXPECT_NEAR(at(margin + 20, margin + 20).alphaF(), 0.25, 0.03) << "half strength on the shape's edge";
        EXPECT_LT(at(margin + 20, 1).alpha(), 2) << "faded out at the picture's border";
    }
    // A radius of 0 means a deviation of 0, for which the Gaussian has no value, so the shape must
    // come back unblurred and fully opaque.
    const QImage sharp = ShadowImage::render(QSizeF(10, 10), 0, Qt::black, 0, 1);
    EXPECT_EQ(sharp.size(), QSize(10, 10)) << "no blur, no margin";
    EXPECT_EQ(sharp.pixelColor(5, 5).alpha(), 255);
}
