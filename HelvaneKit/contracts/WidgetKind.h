/*
 * Pairs each drawable widget kind with its wire name, and WidgetNode::knownKind() turns received
 * text into a kind through WireEnum. A new kind needs an enumerator and a table row, and a place
 * in the validator's container list if it may hold children.
 */
#pragma once

#include "HelvaneKit/contracts/WireEnum.h"

#include <array>

// The kinds of widget node the platform can draw. The wire names are the
// case names in lower camel case ("beforeAfter", "liveStream").
enum class WidgetKind {
    stack,
    row,
    text,
    metric,
    progress,
    chart,
    list,
    timeline,
    carousel,
    file,
    media,
    table,
    approval,
    beforeAfter,
    liveStream,
    calendar,
    map,
    form,
    tree
};

template <>
struct WireNames<WidgetKind> {
    // The size must be raised with each new row: surplus rows do not compile, but std::array does
    // not demand that all places be filled. The names are wire text, so changing one changes which
    // received nodes are recognised.
    static constexpr std::array<WireName<WidgetKind>, 19> table{{
        {WidgetKind::stack, u"stack"},
        {WidgetKind::row, u"row"},
        {WidgetKind::text, u"text"},
        {WidgetKind::metric, u"metric"},
        {WidgetKind::progress, u"progress"},
        {WidgetKind::chart, u"chart"},
        {WidgetKind::list, u"list"},
        {WidgetKind::timeline, u"timeline"},
        {WidgetKind::carousel, u"carousel"},
        {WidgetKind::file, u"file"},
        {WidgetKind::media, u"media"},
        {WidgetKind::table, u"table"},
        {WidgetKind::approval, u"approval"},
        {WidgetKind::beforeAfter, u"beforeAfter"},
        {WidgetKind::liveStream, u"liveStream"},
        {WidgetKind::calendar, u"calendar"},
        {WidgetKind::map, u"map"},
        {WidgetKind::form, u"form"},
        {WidgetKind::tree, u"tree"},
    }};
};
