/*
 * Turns a timeline block into plain rows that QML can draw, and supplies the fonts and colours
 * that go with them. Each moment's state word goes through TimelineLook::of, and the result is
 * flattened into strings, flags and a colour. The block is only read and nothing is kept between
 * calls, so a changed block needs a new call to rows.
 */
#include "TimelineBlockLooks.h"

#include "HelvaneUI/canvas/TimelineLook.h"
#include "HelvaneUI/foundation/Fonts.h"

#include <QCoreApplication>

namespace {

// QML gets the marker as a word, so these strings must match the ones it compares with. Ring is
// returned after the switch, which leaves no path without a value.
QString markerName(TimelineLook::Marker marker) {
    switch (marker) {
    case TimelineLook::Marker::live:
        return QStringLiteral("live");
    case TimelineLook::Marker::tick:
        return QStringLiteral("tick");
    case TimelineLook::Marker::dot:
        return QStringLiteral("dot");
    case TimelineLook::Marker::ring:
        break;
    }
    return QStringLiteral("ring");
}

}  // namespace

QFont TimelineBlockLooks::timeFont() {
    QFont font = Fonts::font(11.5, QFont::Medium);
    // Only the family is replaced; the size and weight set above stay.
    font.setFamily(Fonts::tabularFamily());
    return font;
}
QFont TimelineBlockLooks::titleFont() {
    return Fonts::font(12.5);
}
QFont TimelineBlockLooks::nowTitleFont() {
    return Fonts::font(12.5, QFont::DemiBold);
}
QFont TimelineBlockLooks::detailFont() {
    return Fonts::font(11);
}
QString TimelineBlockLooks::badgeText() {
    return QCoreApplication::translate("TimelineBlock", "Now");
}
QFont TimelineBlockLooks::badgeFont() {
    return Fonts::font(9.5, QFont::Bold);
}
QColor TimelineBlockLooks::badgeFill() {
    // The alpha is changed on a copy, so blue() itself stays opaque.
    QColor fill = TimelineLook::blue();
    fill.setAlphaF(0.15F);
    return fill;
}
QColor TimelineBlockLooks::blue() {
    return TimelineLook::blue();
}
QColor TimelineBlockLooks::amber() {
    return TimelineLook::amber();
}
Motion TimelineBlockLooks::growth() {
    return TimelineLook::growth();
}

QVariantList TimelineBlockLooks::rows(const CanvasBlockValue& block) {
    QVariantList rows;
    const auto* timeline = block.block().as<canvasblocks::Timeline>();
    if (!timeline) {
        return rows;
    }
    const qsizetype count = qsizetype(timeline->items.size());
    // Counts along with the loop, because a row's segment depends on its place and not on its
    // state alone.
    qsizetype position = 0;
    for (const CanvasMoment& moment : timeline->items) {
        const TimelineLook look = TimelineLook::of(moment.state);
        // hasDetail tells a missing detail from an empty one, since both give an empty detail
        // text. With three moments the positions 0, 1 and 2 give hasSegment true, true and false.
        // A "done" moment gets a white segment at alpha 0.28, any other state 0.11.
        rows << QVariantMap{{QStringLiteral("time"), moment.time},
                            {QStringLiteral("title"), moment.title},
                            {QStringLiteral("hasDetail"), moment.detail.has_value()},
                            {QStringLiteral("detail"), moment.detail.value_or(QString())},
                            {QStringLiteral("marker"), markerName(look.marker)},
                            {QStringLiteral("blueTime"), look.blueTime},
                            {QStringLiteral("boldTitle"), look.boldTitle},
                            {QStringLiteral("dimTitle"), look.dimTitle},
                            {QStringLiteral("badge"), look.badge},
                            {QStringLiteral("hasSegment"), TimelineLook::hasSegment(position++, count)},
                            {QStringLiteral("segment"), QColor::fromRgbF(1, 1, 1, float(look.segmentAlpha))}};
    }
    return rows;
}
