/*
 * Builds the fonts, colours and sizes that the shell's QML files read, and the SVG text of the
 * outline's edge. The sizes come from `ShellMetrics`, the same source the edge is drawn from, so
 * rows laid out with them agree with the outline.
 */
#include "HelvaneUI/shell/ShellLooks.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/HexColor.h"
#include "HelvaneUI/foundation/LookColour.h"
#include "HelvaneUI/foundation/ShellMetrics.h"
#include "HelvaneUI/foundation/ShellShape.h"
#include "HelvaneUI/foundation/SvgPathText.h"

#include <QPainterPathStroker>

using namespace Qt::StringLiterals;

// The keys are the names QML looks up, so renaming one here leaves its users with undefined. The
// property is constant: bindings are not told of a later change.
QVariantMap ShellLooks::fonts() {
    return {{u"note"_s, Fonts::font(12, QFont::DemiBold)},
            {u"hintCheck"_s, Fonts::font(11)},
            {u"hintCount"_s, Fonts::tabular(11.5, QFont::DemiBold)},
            {u"hintText"_s, Fonts::tabular(11, QFont::DemiBold)},
            {u"countsLabel"_s, Fonts::tabular(11.5, QFont::Medium)},
            {u"hand"_s, Fonts::font(10.5, QFont::DemiBold)},
            {u"handCount"_s, Fonts::tabular(10.5, QFont::Bold)},
            {u"readyCheck"_s, Fonts::font(13)},
            {u"chipFlag"_s, Fonts::font(9.5)},
            {u"chipTitle"_s, Fonts::font(11, QFont::DemiBold)},
            {u"chipSteps"_s, Fonts::tabular(10.5, QFont::Medium)},
            {u"chipElapsed"_s, Fonts::tabular(10)},
            {u"glanceHeading"_s, Fonts::font(12.5, QFont::DemiBold)},
            {u"glanceLine"_s, Fonts::font(11.5)},
            {u"openPill"_s, Fonts::font(11.5, QFont::DemiBold)},
            {u"liveCheck"_s, Fonts::font(20)},
            {u"liveTitle"_s, Fonts::font(12.5, QFont::DemiBold)},
            {u"liveSummary"_s, Fonts::font(11)},
            {u"catalogueTitle"_s, Fonts::font(13, QFont::DemiBold)},
            {u"catalogueSummary"_s, Fonts::font(11.5)},
            {u"pageTitle"_s, Fonts::font(14.5, QFont::DemiBold)}};
}

QColor ShellLooks::edgeBottom() {
    return lookcolour::white(0.09);
}

// Must stay the value that `edge` gives to `ShellShape`, or content placed by it drifts from the
// drawn outline.
double ShellLooks::shoulder() {
    return ShellMetrics::shoulder;
}

double ShellLooks::corner() {
    return ShellMetrics::corner;
}

double ShellLooks::dockGap() {
    return ShellMetrics::dockGap;
}

double ShellLooks::dockHeight() {
    return ShellMetrics::dockHeight;
}

QColor ShellLooks::silent() {
    return hexColor(0xFF9F0A, 1);
}

QColor ShellLooks::goalGreen() {
    return hexColor(0x30D158, 1);
}

QColor ShellLooks::chipFill() {
    return lookcolour::white(0.07);
}

QColor ShellLooks::pillInk() {
    return hexColor(0x0B0B0C, 1);
}

QColor ShellLooks::pillFill() {
    return hexColor(0xF2F2F4, 1);
}

QColor ShellLooks::thumbHue() {
    return hexColor(0xB9B9BF, 1);
}

// Turns a line into an area, since the result is filled, not stroked.
QString ShellLooks::edge(double width, double height) {
    QPainterPathStroker stroker;
    // The stroke is centred on the outline: a width of 0.75 reaches 0.375 to each side, so part of
    // the band can lie outside the given size.
    stroker.setWidth(edgeWidth());
    const QPainterPath outline =
        ShellShape{ShellMetrics::shoulder, ShellMetrics::corner}.path(QRectF(0, 0, width, height));
    // Simplifying merges the overlapping pieces a stroker leaves at joins and curves, which could
    // otherwise show as holes or seams in the fill.
    return svgPathText(stroker.createStroke(outline).simplified());
}
