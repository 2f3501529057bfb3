/*
 * Builds the Widgets page's fonts and its pill colours; the current pill's fill and label choose
 * by the same test of the palette, so change that test in both or the label may no longer stand
 * out.
 */
#include "HelvaneUI/widgets/WidgetsRouteLooks.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/LookColour.h"

QFont WidgetsRouteLooks::pillFont() {
    return Fonts::font(12, QFont::Medium);
}

QColor WidgetsRouteLooks::currentFill(const Palette& palette) {
    return palette == Palette::dark() ? lookcolour::white(1) : QColor(palette.primary.rgb());
}

QColor WidgetsRouteLooks::currentLabel(const Palette& palette) {
    return palette == Palette::dark() ? QColor(Qt::black) : QColor(Qt::white);
}

QColor WidgetsRouteLooks::otherFill(const Palette& palette) {
    return lookcolour::veil(palette, 0.08);
}

QFont WidgetsRouteLooks::emptyTitleFont() {
    return Fonts::font(13, QFont::DemiBold);
}

QFont WidgetsRouteLooks::emptyHintFont() {
    return Fonts::font(12);
}
