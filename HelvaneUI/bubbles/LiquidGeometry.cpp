/*
 * Computes a droplet's outline, neck and opacities from the progress values alone. bubbleAt and
 * panelOf give the two end rectangles, shape blends them, and the corner radius, neck and pinch
 * are all measured from that blend, so a change to shape moves everything else with it.
 */
#include "HelvaneUI/bubbles/LiquidGeometry.h"

#include "HelvaneUI/bubbles/TrayBubble.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double fullRadius = 31;
constexpr double bubbleCentreY = 70;
constexpr double panelLeft = 33;
constexpr double panelTop = 39;
constexpr double panelWidth = 236;
constexpr double openRadius = 20;
// The neck is whole while the droplet's right edge stays right of this
// line, and breaks over the given run to the left of it.
constexpr double joinedEdge = 282;
constexpr double breakingRun = 24.7;
constexpr double neckRoot = 284;
constexpr double neckRootScale = 30;

// NaN needs its own case because std::clamp would hand it back unchanged, and it would then spread
// to every edge.
double unitOf(double value) {
    return std::isnan(value) ? 0 : std::clamp(value, 0.0, 1.0);
}

double edgeBetween(double from, double to, double progress) {
    return from + (to - from) * progress;
}

}  // namespace

LiquidGeometry::LiquidGeometry(double appear, double open, double targeted)
    : LiquidGeometry(appear, open, targeted, TrayBubble::panelHeight()) {}

LiquidGeometry::LiquidGeometry(double appear, double open, double targeted, double panelHeight)
    : appear(appear), open(open), targeted(targeted), panelHeight(panelHeight) {}

// The droplet grows as it travels left: at 0 it has radius 7.75 about x 296, at 1 radius 31 about
// x 225, spanning x 194 to 256.
QRectF LiquidGeometry::bubbleAt(double appear) {
    const double a = unitOf(appear);
    const double radius = fullRadius * (0.25 + 0.75 * a);
    const double centreX = 296 - 71 * (1 - std::pow(1 - a, 2.2));
    return {centreX - radius, bubbleCentreY - radius, 2 * radius, 2 * radius};
}

QRectF LiquidGeometry::panelOf(double panelHeight) {
    return {panelLeft, panelTop, panelWidth, panelHeight};
}

// Fully out and half open, early is about 0.67 and late about 0.41, so the left edge has gone from
// 194 to about 86 while the right has only moved from 256 to about 261.
QRectF LiquidGeometry::shape() const {
    const double o = unitOf(open);
    const QRectF from = bubbleAt(appear);
    const QRectF to = panelOf(panelHeight);
    const double early = 1 - std::pow(1 - o, 1.6);
    const double late = std::pow(o, 1.3);
    const double left = edgeBetween(from.left(), to.left(), early);
    const double right = edgeBetween(from.right(), to.right(), late);
    const double top = edgeBetween(from.top(), to.top(), late);
    const double bottom = edgeBetween(from.bottom(), to.bottom(), early);
    return {left, top, right - left, bottom - top};
}

double LiquidGeometry::cornerRadius() const {
    const QRectF outer = shape();
    return openRadius * open + (1 - open) * std::min(outer.width(), outer.height()) / 2;
}

// The cap at the full bubble radius keeps this at 28.52 or less, however large the opening panel
// gets.
double LiquidGeometry::h1() const {
    const QRectF outer = shape();
    return 0.92 * std::min(std::min(outer.width(), outer.height()) / 2, fullRadius);
}

// Fully out, the right edge is at 256, 26 points left of the line and past the 24.7 run, so the
// neck has already broken. Opening breaks it too: the second factor reaches 0 at 0.4 open.
double LiquidGeometry::pinch() const {
    const double joined = std::clamp(1 - (joinedEdge - shape().right()) / breakingRun, 0.0, 1.0);
    return joined * (1 - std::min(2.5 * open, 1.0));
}

double LiquidGeometry::rimOpacity() const {
    return std::max(0.0, (appear - 0.7) / 0.3);
}

double LiquidGeometry::bodyOpacity() const {
    return appear > 0.02 ? 1 : 0;
}

double LiquidGeometry::shadowOpacity() const {
    return bodyOpacity() * appear * 0.35 * (1 - pinch());
}

double LiquidGeometry::glowOpacity() const {
    return bodyOpacity() * 0.4 * targeted;
}

NeckShape LiquidGeometry::neck() const {
    const QRectF outer = shape();
    return {neckRoot, outer.center().x(), bubbleCentreY, neckRootScale, h1(), pinch()};
}

// Gives the point getters something to return when there is no outline: six equal points enclose
// no area.
NeckShape::Outline LiquidGeometry::neckPoints() const {
    const NeckShape shape = neck();
    const QPointF root(shape.fromX, shape.y);
    return shape.outline().value_or(NeckShape::Outline{root, root, root, root, root, root});
}
