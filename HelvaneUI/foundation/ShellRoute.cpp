/*
 * Keeps the fixed facts about the shell's pages in one table and answers lookups from it. Lookups
 * by page index the table directly, while `fromRawValue()` searches it by name. `allCases()` is
 * derived from the same rows, so its order follows the table.
 */
#include "HelvaneUI/foundation/ShellRoute.h"

#include "HelvaneUI/foundation/SymbolName.h"

#include <array>

namespace shellroute {

namespace {

struct RouteFacts {
    // Repeats the enum value that the row's position already implies; `allCases()` and
    // `fromRawValue()` return this field, so it must agree with the position.
    ShellRoute route;
    const char* raw;
    const char* title;
    QString symbol;
    bool core;
};

const std::array<RouteFacts, 15>& routeTable() {
    // Rows must stand in the enum's declared order, because `factsOf()` uses the enum value as the
    // index; two swapped rows would give both pages the wrong name and title. The table is built
    // on first use, when `symbolName()` is called for each row. The raw names are also what stored
    // layouts contain, so changing one makes existing files fail to match it.
    static const std::array<RouteFacts, 15> facts{{
        {ShellRoute::home, "home", "Home", symbolName("house"), true},
        {ShellRoute::chat, "chat", "Chat", symbolName("bubble.left"), true},
        {ShellRoute::activity, "activity", "Activity", symbolName("waveform.path.ecg"), true},
        {ShellRoute::map, "map", "Mind map", symbolName("point.3.connected.trianglepath.dotted"), true},
        {ShellRoute::results, "results", "Results", symbolName("doc.text"), true},
        {ShellRoute::todo, "todo", "Quick To-Do", symbolName("checklist"), false},
        {ShellRoute::usage, "usage", "Usage", symbolName("chart.bar"), false},
        {ShellRoute::calendar, "calendar", "Calendar", symbolName("calendar"), false},
        {ShellRoute::customize, "customize", "Customize", symbolName("square.grid.2x2"), false},
        {ShellRoute::projects, "projects", "Projects", symbolName("folder"), true},
        {ShellRoute::files, "files", "Files", symbolName("folder.fill"), false},
        {ShellRoute::browser, "browser", "Browser", symbolName("macwindow"), false},
        {ShellRoute::connections, "connections", "Connections", symbolName("link"), false},
        {ShellRoute::widgets, "widgets", "Widgets", symbolName("square.grid.3x3.square"), false},
        {ShellRoute::history, "history", "History", symbolName("clock.arrow.circlepath"), false},
    }};
    return facts;
}

const RouteFacts& factsOf(ShellRoute route) {
    return routeTable()[static_cast<size_t>(route)];
}

}  // namespace

const QList<ShellRoute>& allCases() {
    static const QList<ShellRoute> routes = [] {
        QList<ShellRoute> list;
        for (const RouteFacts& facts : routeTable()) {
            list << facts.route;
        }
        return list;
    }();
    return routes;
}

QString rawValue(ShellRoute route) {
    return QString::fromLatin1(factsOf(route).raw);
}

std::optional<ShellRoute> fromRawValue(const QString& text) {
    for (const RouteFacts& facts : routeTable()) {
        // Compares the whole text without trimming or case folding: "files" finds a page, "Files"
        // does not.
        if (text == QLatin1String(facts.raw)) {
            return facts.route;
        }
    }
    return std::nullopt;
}

QString title(ShellRoute route) {
    return QString::fromLatin1(factsOf(route).title);
}

QString symbol(ShellRoute route) {
    return factsOf(route).symbol;
}

bool isCore(ShellRoute route) {
    return factsOf(route).core;
}

const QSet<ShellRoute>& growsWithContent() {
    // Chosen separately from the table, so a new page stays out of this set until it is added
    // here.
    static const QSet<ShellRoute> routes{ShellRoute::home, ShellRoute::results, ShellRoute::widgets};
    return routes;
}

}  // namespace shellroute
