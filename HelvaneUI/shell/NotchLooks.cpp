/*
 * Supplies the notch's fixed fonts, colours and texts to QML, and builds the panel's shape as SVG
 * path text. Nothing is stored: each call makes its value afresh from constants and arguments. The
 * outline and the border band share one path builder, so the border follows the same corner curve
 * as the panel it edges. The glow's warm colour comes from the content rules, its other two from
 * the palette passed in.
 */
#include "HelvaneUI/shell/NotchLooks.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/LookColour.h"
#include "HelvaneUI/shell/NotchContentRules.h"
#include "HelvaneUI/shell/NotchTexts.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// How far along a corner's edges its curve's control points stand: more
// than a circle's 0.552 and starting earlier, so the curvature rises
// smoothly out of the straight edges.
constexpr double notchCornerReach = 1.28;
constexpr double notchCornerPull = 0.64;

// Fixed notation with a dot as decimal separator, whatever the user's locale, keeps each number
// valid in SVG path text.
QString notchNumber(double value) {
    return QString::number(value, 'f', 3);
}

// The path of the outline inset by `inset` on every side but the top.
QString notchOutlinePath(double left, double top, double right, double bottom, double radius) {
    // The radius is held to half the width and the full height, so the two bottom corners can't
    // overlap. std::clamp requires an upper bound of at least 0, so right must not lie left of
    // left, nor bottom above top.
    const double r = std::clamp(radius, 0.0, std::min((right - left) / 2, bottom - top));
    // The curve starts further out than the radius, so it needs its own limit. For a panel 200
    // wide and 20 high with radius 20, the reach would be 25.6 and the right side would end above
    // the top; the limit makes it 20.
    const double reach = std::min(r * notchCornerReach, std::min((right - left) / 2, bottom - top));
    const double pull = r * notchCornerPull;
    // Drawing runs clockwise from the top left corner and stops on the right side where the curve
    // begins. The trailing space separates this piece from the next.
    QString path = u"M %1 %2 L %3 %2 L %3 %4 "_s.arg(notchNumber(left), notchNumber(top), notchNumber(right),
                                                     notchNumber(bottom - reach));
    path += u"C %1 %2 %3 %4 %5 %6 "_s.arg(notchNumber(right), notchNumber(bottom - reach + pull),
                                          notchNumber(right - reach + pull), notchNumber(bottom),
                                          notchNumber(right - reach), notchNumber(bottom));
    path += u"L %1 %2 "_s.arg(notchNumber(left + reach), notchNumber(bottom));
    // Z draws the straight left side back up to the starting point.
    path += u"C %1 %2 %3 %4 %5 %6 Z"_s.arg(notchNumber(left + reach - pull), notchNumber(bottom), notchNumber(left),
                                           notchNumber(bottom - reach + pull), notchNumber(left),
                                           notchNumber(bottom - reach));
    return path;
}

}  // namespace

// QML looks fonts up by these keys, so a renamed key reads as undefined there until its users are
// changed too.
QVariantMap NotchLooks::fonts() {
    return {{u"compactCounts"_s, Fonts::tabular(11.5, QFont::Medium)},
            {u"peekLine"_s, Fonts::font(11)},
            {u"headerTitle"_s, Fonts::font(14.5, QFont::DemiBold)},
            {u"headerSubtitle"_s, Fonts::font(11.5)},
            {u"body"_s, Fonts::font(12.5)},
            {u"arrivalLine"_s, Fonts::font(11)},
            {u"arrivalTitle"_s, Fonts::font(13, QFont::DemiBold)},
            {u"arrivalPreview"_s, Fonts::font(11.5)},
            {u"arrivalCheck"_s, Fonts::font(12, QFont::Bold)},
            {u"readyCount"_s, Fonts::tabular(11)},
            {u"sectionTitle"_s, Fonts::font(13, QFont::DemiBold)},
            {u"total"_s, Fonts::tabular(12)},
            {u"rowLine"_s, Fonts::font(12.5)},
            {u"rowSubtitle"_s, Fonts::font(11)},
            {u"more"_s, Fonts::font(11.5)},
            {u"planTitle"_s, Fonts::font(11, QFont::Medium)},
            {u"summary"_s, Fonts::font(13)},
            {u"note"_s, Fonts::font(11)},
            {u"approved"_s, Fonts::font(12, QFont::Medium)},
            {u"mediaTitle"_s, Fonts::font(13, QFont::DemiBold)},
            {u"nowPlaying"_s, Fonts::font(13, QFont::Medium)},
            {u"source"_s, Fonts::font(11)},
            {u"emptyNote"_s, Fonts::font(11.5)},
            {u"urgentTitle"_s, Fonts::font(11.5, QFont::Medium)},
            {u"urgentLock"_s, Fonts::font(11)},
            {u"urgentHeadline"_s, Fonts::font(14, QFont::DemiBold)},
            {u"previewHeader"_s, Fonts::font(11, QFont::Medium)},
            {u"calendar"_s, Fonts::font(10, QFont::DemiBold)},
            {u"replyHeader"_s, Fonts::font(11)},
            {u"previewText"_s, Fonts::font(12.5)},
            {u"laneTitle"_s, Fonts::font(13, QFont::Medium)},
            {u"laneLine"_s, Fonts::font(11)}};
}

QVariantMap NotchLooks::texts() {
    return notchtexts::fixed();
}

QColor NotchLooks::neutralHue() {
    return QColor::fromRgb(185, 185, 191);
}

QColor NotchLooks::unreadDot() {
    return QColor::fromRgb(134, 168, 224);
}

QColor NotchLooks::shadow() {
    return lookcolour::withOpacity(Qt::black, 0.5);
}

QColor NotchLooks::borderBottom() {
    return lookcolour::white(0.10);
}

QColor NotchLooks::laneConnector() {
    return lookcolour::white(0.10);
}

// The number is matched against this class's own Glow values; Warm and any unknown number keep the
// warm colour set first.
QColor NotchLooks::glowCentre(int glow, const Palette& palette) {
    QColor colour = notchcontent::warmGlow();
    if (glow == static_cast<int>(Glow::Success)) {
        colour = palette.success;
    } else if (glow == static_cast<int>(Glow::Warning)) {
        colour = palette.warning;
    }
    return lookcolour::withOpacity(colour, 0.13);
}

QString NotchLooks::outline(double width, double height, double radius) {
    return notchOutlinePath(0, 0, width, height, radius);
}

// Both outlines run in the same direction, so only the odd-even rule leaves the inside empty. They
// share the top edge at 0, so no border is drawn there. A 420 by 323 panel with radius 24 and line
// width 0.75 gets an inner outline from 0.75 to 419.25, ending at 322.25, with radius 23.25.
QString NotchLooks::borderBand(double width, double height, double radius, double lineWidth) {
    return notchOutlinePath(0, 0, width, height, radius) + u' ' +
           notchOutlinePath(lineWidth, 0, width - lineWidth, height - lineWidth, std::max(0.0, radius - lineWidth));
}
