/*
 * Supplies QML with style values and with looks and path data derived from a tone, a tail or a
 * person's value, keeping no state of its own. Bubble measures come from BubbleLook, and the
 * person chips' shown count, initials, colour and overflow text from flowchips, so a change there
 * reaches QML without an edit here. Tails arrive as names, and the three bubble methods resolve
 * them in the same way before they ask for looks or geometry.
 */
#include "RichBlockLooks.h"

#include "HelvaneUI/canvas/BubbleLook.h"
#include "HelvaneUI/canvas/FlowChipsText.h"
#include "HelvaneUI/canvas/SpeechBubblePath.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/SvgPathText.h"

double RichBlockLooks::bubbleRadius() {
    return BubbleLook::radius;
}
double RichBlockLooks::bubbleSpacing() {
    return BubbleLook::spacing;
}
double RichBlockLooks::bubblePaddingH() {
    return BubbleLook::paddingH;
}
double RichBlockLooks::bubblePaddingV() {
    return BubbleLook::paddingV;
}
double RichBlockLooks::bubbleIconSize() {
    return BubbleLook::iconSize;
}
double RichBlockLooks::bubbleIconTop() {
    return BubbleLook::iconTop;
}
double RichBlockLooks::bubbleTextSize() {
    return BubbleLook::textSize;
}
double RichBlockLooks::bubbleOutlineWidth() {
    return BubbleLook::outlineWidth;
}
double RichBlockLooks::bubbleHiddenScale() {
    return BubbleLook::hiddenScale;
}
QColor RichBlockLooks::bubbleFill() {
    return BubbleLook::fill();
}
Motion RichBlockLooks::bubblePop() {
    return BubbleLook::pop();
}

Motion RichBlockLooks::chipSpring() {
    return Motion::spring(0.3, 0.8);
}
QFont RichBlockLooks::chipFont() {
    return Fonts::font(11.5, QFont::Medium);
}
QColor RichBlockLooks::chipFill() {
    return QColor::fromRgbF(1, 1, 1, 0.07F);
}
QColor RichBlockLooks::chipBorder() {
    return QColor::fromRgbF(1, 1, 1, 0.09F);
}

Motion RichBlockLooks::pressSpring() {
    return Motion::spring(0.2, 0.7);
}

QFont RichBlockLooks::personInitialsFont() {
    return Fonts::font(8.5, QFont::Bold);
}
QFont RichBlockLooks::personNameFont() {
    return Fonts::font(11.5);
}
QFont RichBlockLooks::personMoreFont() {
    return Fonts::font(11);
}
QColor RichBlockLooks::personFill() {
    return QColor::fromRgbF(1, 1, 1, 0.06F);
}
int RichBlockLooks::personShown() {
    return flowchips::shownChips;
}

QVariantMap RichBlockLooks::bubble(const QString& tone, const QString& tail) {
    const BubbleLook look = BubbleLook::ofTone(tone);
    // When tailNamed has no tail for the name, the leading one is used. Both path methods do the
    // same, so alignment, pop anchor and drawn tail agree on one side.
    const BubbleTail side = speechbubble::tailNamed(tail).value_or(BubbleTail::leading);
    return {{QStringLiteral("accent"), look.accent},
            {QStringLiteral("icon"), look.icon},
            {QStringLiteral("hasIcon"), !look.icon.isEmpty()},
            {QStringLiteral("outline"), look.outline},
            {QStringLiteral("alignsTrailing"), BubbleLook::alignsTrailing(side)},
            {QStringLiteral("popAnchor"), BubbleLook::popAnchor(side)}};
}

QString RichBlockLooks::bubblePath(double width, double height, const QString& tail, double radius, double reach) {
    // A width or height of zero or less gives an empty path before any geometry is built.
    if (width <= 0 || height <= 0) {
        return {};
    }
    const BubbleTail side = speechbubble::tailNamed(tail).value_or(BubbleTail::leading);
    // The rectangle keeps the bubble's own size and is only moved in by `reach`: width 100, height
    // 40 and reach 10 give (10, 10) to (110, 50) in a frame of 120 by 60. The path therefore has
    // to be placed 10 left of and above the bubble to line up with it.
    return svgPathText(speechbubble::outline(QRectF(reach, reach, width, height), side, radius));
}

QString RichBlockLooks::bubbleSilhouette(double width, double height, const QString& tail, double radius,
                                         double reach) {
    if (width <= 0 || height <= 0) {
        return {};
    }
    const BubbleTail side = speechbubble::tailNamed(tail).value_or(BubbleTail::leading);
    // Takes the same rectangle, side and radius as bubblePath; change the two together, or the
    // fill no longer lies under the stroke.
    return svgPathText(speechbubble::silhouette(QRectF(reach, reach, width, height), side, radius));
}

QVariantMap RichBlockLooks::person(const QString& value) {
    return {{QStringLiteral("initials"), flowchips::initials(value)},
            {QStringLiteral("colour"), flowchips::colour(value)}};
}

QString RichBlockLooks::moreText(int valueCount) {
    return flowchips::moreText(valueCount);
}

QFont RichBlockLooks::font(double size, int weight) {
    // QML hands the weight over as a plain int, so it is cast to the enum here; 600 is DemiBold.
    return Fonts::font(size, QFont::Weight(weight));
}
