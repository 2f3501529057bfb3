/*
 * Builds the fonts and colours of the Projects page from fixed sizes and the palette passed in.
 * The fonts take no input, so the header can expose them as constant properties. The colours
 * depend on the palette, so they are functions called with the current one, and nothing is kept
 * between calls.
 */
#include "HelvaneUI/projects/ProjectsRouteLooks.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/LookColour.h"
#include "HelvaneUI/projects/ImportRows.h"

using namespace Qt::StringLiterals;

QFont ProjectsRouteLooks::titleFont() {
    return Fonts::font(16, QFont::Bold);
}

QFont ProjectsRouteLooks::countFont() {
    return Fonts::font(12, QFont::DemiBold);
}

QFont ProjectsRouteLooks::noticeFont() {
    return Fonts::font(11.5);
}

QFont ProjectsRouteLooks::emptyFont() {
    return Fonts::font(12);
}

QFont ProjectsRouteLooks::fieldFont() {
    return Fonts::font(12.5);
}

QFont ProjectsRouteLooks::statusTitleFont() {
    return Fonts::font(13, QFont::DemiBold);
}

QFont ProjectsRouteLooks::statusDetailFont() {
    return Fonts::font(11.5);
}

QFont ProjectsRouteLooks::cardNameFont() {
    return Fonts::font(14, QFont::DemiBold);
}

QFont ProjectsRouteLooks::cardStatusFont() {
    return Fonts::font(11);
}

QFont ProjectsRouteLooks::workerTitleFont() {
    return Fonts::font(11.5, QFont::Medium);
}

QFont ProjectsRouteLooks::workerLineFont() {
    return Fonts::font(10.5);
}

QFont ProjectsRouteLooks::moreFont() {
    return Fonts::font(10.5, QFont::DemiBold);
}

QFont ProjectsRouteLooks::importNoteFont() {
    return Fonts::font(11);
}

QFont ProjectsRouteLooks::headingFont() {
    return Fonts::font(12.5, QFont::DemiBold);
}

QFont ProjectsRouteLooks::introFont() {
    return Fonts::font(11.5);
}

QFont ProjectsRouteLooks::footnoteFont() {
    return Fonts::font(10.5);
}

QFont ProjectsRouteLooks::rowNameFont() {
    return Fonts::font(12.5, QFont::Medium);
}

QFont ProjectsRouteLooks::rowLineFont() {
    return Fonts::font(10.5);
}

QFont ProjectsRouteLooks::stepNumberFont() {
    // Tabular digits share one width, so changing the number does not shift it.
    return Fonts::tabular(9.5, QFont::Bold);
}

QFont ProjectsRouteLooks::stepFont() {
    return Fonts::font(11);
}

QFont ProjectsRouteLooks::currentStepFont() {
    return Fonts::font(11, QFont::DemiBold);
}

QVariantMap ProjectsRouteLooks::cardFace(bool hover, const QColor& tint, const Palette& palette) {
    QColor border = tint;
    // This replaces the tint's own alpha rather than scaling it: a tint at 0.5 gives a hovered
    // border of 0.45, not 0.225.
    border.setAlphaF(hover ? 0.45F : 0.12F);
    return {{u"fill"_s, lookcolour::veil(palette, hover ? 0.08 : 0.05)},
            {u"border"_s, border},
            {u"scale"_s, hover ? 1.01 : 1.0},
            {u"arrowOpacity"_s, hover ? 1.0 : 0.0}};
}

QColor ProjectsRouteLooks::stripFill(const Palette& palette) {
    return lookcolour::veil(palette, 0.04);
}

QColor ProjectsRouteLooks::hairlineColour(const Palette& palette) {
    return lookcolour::veil(palette, 0.06);
}

QColor ProjectsRouteLooks::currentBadge(const Palette& palette) {
    // Any palette not equal to the dark one counts as light. Going through rgb() drops the alpha
    // of the primary colour, so the badge is opaque.
    return palette == Palette::dark() ? QColor(Qt::white) : QColor(palette.primary.rgb());
}

QColor ProjectsRouteLooks::currentBadgeInk(const Palette& palette) {
    // Must use the same test as currentBadge, or the number could end up white on white.
    return palette == Palette::dark() ? QColor(Qt::black) : QColor(Qt::white);
}

QColor ProjectsRouteLooks::otherBadge(const Palette& palette) {
    return lookcolour::veil(palette, 0.1);
}

QColor ProjectsRouteLooks::tone(int tone, const Palette& palette) {
    switch (importrows::Tone(tone)) {
    case importrows::Tone::primary:
        return palette.primary;
    case importrows::Tone::muted:
        return palette.muted;
    case importrows::Tone::secondary:
        // Leaves the switch for the return below it, which also catches a number from QML that
        // matches no tone.
        break;
    }
    return palette.secondary;
}
