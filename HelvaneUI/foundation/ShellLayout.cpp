/*
 * Reads, writes and rearranges the shell's stored layout. `fromJson()` starts from a default
 * layout, overwrites the fields whose stored values are usable and repairs the page order last;
 * `toJson()` writes the same keys back. The two `move()` overloads change `order` in place, while
 * `dock()` derives the visible pages from `order`, `hidden` and the process-wide `retired()` set
 * without changing the layout.
 */
#include "HelvaneUI/foundation/ShellLayout.h"

#include "HelvaneUI/foundation/JsonStringList.h"

#include <QJsonArray>

#include <algorithm>

namespace {

// All or nothing: one entry that is not a string or names no page rejects the whole list, so the
// caller keeps its default rather than a partial order. A missing key arrives as an undefined
// value and fails the array test the same way. An empty array is accepted as an empty list.
std::optional<QList<ShellRoute>> layoutRoutes(const QJsonValue& value) {
    if (!value.isArray()) {
        return std::nullopt;
    }
    QList<ShellRoute> routes;
    for (const QJsonValue& entry : value.toArray()) {
        const std::optional<ShellRoute> route = shellroute::fromRawValue(entry.toString());
        if (!entry.isString() || !route) {
            return std::nullopt;
        }
        routes << *route;
    }
    return routes;
}

// The field is written only on a type match, so its earlier value serves as the default. Numbers
// and strings are not converted: a stored 1 or "true" leaves the field as it was.
void layoutBool(const QJsonObject& object, QStringView key, bool& field) {
    if (const QJsonValue value = object.value(key); value.isBool()) {
        field = value.toBool();
    }
}

void layoutString(const QJsonObject& object, QStringView key, QString& field) {
    if (const QJsonValue value = object.value(key); value.isString()) {
        field = value.toString();
    }
}

void layoutStrings(const QJsonObject& object, QStringView key, QStringList& field) {
    if (std::optional<QStringList> strings = jsonStringList(object.value(key))) {
        field = std::move(*strings);
    }
}

QJsonArray layoutRouteNames(const QList<ShellRoute>& routes) {
    QJsonArray names;
    for (ShellRoute route : routes) {
        names.append(shellroute::rawValue(route));
    }
    return names;
}

// Every page of the default order that `order` lacks goes in at its default
// position, or at the end while the list is shorter than that.
void repairLayoutOrder(QList<ShellRoute>& order) {
    // Walking the defaults from the front lets earlier insertions settle before later positions
    // are used. For a stored order of files, home: chat goes in at 1, projects at 2, files is
    // already there, and activity lands at 4, the end. The start is then files, chat, projects,
    // home, activity. Pages already present keep their relative order, and duplicates are not
    // removed.
    const QList<ShellRoute> defaults = ShellLayout::defaultOrder();
    for (qsizetype i = 0; i < defaults.size(); ++i) {
        if (!order.contains(defaults[i])) {
            order.insert(std::min(i, order.size()), defaults[i]);
        }
    }
}

}  // namespace

QList<ShellRoute> ShellLayout::defaultOrder() {
    return {ShellRoute::home,        ShellRoute::chat,  ShellRoute::projects, ShellRoute::files,   ShellRoute::activity,
            ShellRoute::connections, ShellRoute::map,   ShellRoute::results,  ShellRoute::history, ShellRoute::browser,
            ShellRoute::todo,        ShellRoute::usage, ShellRoute::calendar, ShellRoute::widgets};
}

// One set shared by all layouts and handed out by mutable reference, so a change shows in the next
// `dock()` call of every layout. It is not part of `toJson()` or of layout comparison.
QSet<ShellRoute>& ShellLayout::retired() {
    static QSet<ShellRoute> routes;
    return routes;
}

QList<ShellRoute> ShellLayout::dock() const {
    QList<ShellRoute> shown;
    const QSet<ShellRoute>& gone = retired();
    for (ShellRoute route : order) {
        if (!hidden.contains(route) && !gone.contains(route)) {
            shown << route;
        }
    }
    return shown;
}

void ShellLayout::move(ShellRoute route, int places) {
    const qsizetype index = order.indexOf(route);
    if (index < 0) {
        return;
    }
    // The page was found, so the list is not empty and the upper bound is at least 0, as
    // `std::clamp` requires. In a list of 14, index 12 moved by 5 stops at 13.
    const qsizetype target = std::clamp<qsizetype>(index + places, 0, order.size() - 1);
    order.move(index, target);
}

void ShellLayout::move(ShellRoute route, ShellRoute anchor, bool after) {
    if (route == anchor) {
        return;
    }
    const qsizetype index = order.indexOf(route);
    const qsizetype anchorIndex = order.indexOf(anchor);
    if (index < 0 || anchorIndex < 0) {
        return;
    }
    // `QList::move` takes the index the entry has after its removal, so an anchor further right
    // counts one less. In a, b, c, d, moving a after c gives 2 + 1 - 1 = 2, hence b, c, a, d;
    // moving d before b gives 1, hence a, d, b, c.
    const qsizetype destination = anchorIndex + (after ? 1 : 0) - (index < anchorIndex ? 1 : 0);
    if (destination != index) {
        order.move(index, destination);
    }
}

std::optional<ShellLayout> ShellLayout::fromJson(const QJsonValue& value) {
    if (!value.isObject()) {
        return std::nullopt;
    }
    const QJsonObject object = value.toObject();
    ShellLayout layout;
    if (std::optional<QList<ShellRoute>> order = layoutRoutes(object.value(u"order"))) {
        layout.order = std::move(*order);
    }
    if (const std::optional<QList<ShellRoute>> hidden = layoutRoutes(object.value(u"hidden"))) {
        // Building the set drops repeated names, and the stored order of hidden pages is not kept.
        layout.hidden = QSet<ShellRoute>(hidden->begin(), hidden->end());
    }
    layoutBool(object, u"hoverToOpen", layout.hoverToOpen);
    layoutBool(object, u"closeOnLeave", layout.closeOnLeave);
    layoutBool(object, u"quietNotifications", layout.quietNotifications);
    layoutBool(object, u"compactIndicators", layout.compactIndicators);
    layoutBool(object, u"drawnNotch", layout.virtualNotch);
    layoutString(object, u"notchScreen", layout.notchScreen);
    layoutBool(object, u"haptics", layout.haptics);
    layoutBool(object, u"showTransfers", layout.showTransfers);
    if (const QJsonValue last = object.value(u"lastRoute"); last.isString()) {
        // An unknown page name falls back to the value already in the layout, so a renamed or
        // removed page does not make the whole read fail.
        layout.lastRoute = shellroute::fromRawValue(last.toString()).value_or(layout.lastRoute);
    }
    layoutStrings(object, u"homePins", layout.homePins);
    layoutBool(object, u"hideAssistant", layout.hideAssistant);
    layoutStrings(object, u"calendarDate", layout.calendarDate);
    layoutString(object, u"dictation", layout.dictation);
    layoutString(object, u"dictationLanguage", layout.dictationLanguage);
    layoutString(object, u"readAloud", layout.readAloud);
    layoutBool(object, u"presenting", layout.presenting);
    // Must follow the reading of "order", which replaces the whole list. An empty stored list
    // comes out as the full default order.
    repairLayoutOrder(layout.order);
    return layout;
}

QJsonObject ShellLayout::toJson() const {
    QList<ShellRoute> hiddenInOrder;
    // A `QSet` iterates in no fixed order; going through the declared pages instead makes the
    // written array repeatable.
    for (ShellRoute route : shellroute::allCases()) {
        if (hidden.contains(route)) {
            hiddenInOrder << route;
        }
    }
    return {
        {QStringLiteral("order"), layoutRouteNames(order)},
        {QStringLiteral("hidden"), layoutRouteNames(hiddenInOrder)},
        {QStringLiteral("hoverToOpen"), hoverToOpen},
        {QStringLiteral("closeOnLeave"), closeOnLeave},
        {QStringLiteral("quietNotifications"), quietNotifications},
        {QStringLiteral("compactIndicators"), compactIndicators},
        {QStringLiteral("drawnNotch"), virtualNotch},
        {QStringLiteral("notchScreen"), notchScreen},
        {QStringLiteral("haptics"), haptics},
        {QStringLiteral("showTransfers"), showTransfers},
        {QStringLiteral("lastRoute"), shellroute::rawValue(lastRoute)},
        {QStringLiteral("homePins"), QJsonArray::fromStringList(homePins)},
        {QStringLiteral("hideAssistant"), hideAssistant},
        {QStringLiteral("calendarDate"), QJsonArray::fromStringList(calendarDate)},
        {QStringLiteral("dictation"), dictation},
        {QStringLiteral("dictationLanguage"), dictationLanguage},
        {QStringLiteral("readAloud"), readAloud},
        {QStringLiteral("presenting"), presenting},
    };
}
