#pragma once

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// The pages of the notch shell, in their declared order: the order indexes
// the page-size table and lists the pages wherever all of them are shown.
enum class ShellRoute {
    home,
    chat,
    activity,
    map,
    results,
    todo,
    usage,
    calendar,
    customize,
    projects,
    files,
    browser,
    connections,
    widgets,
    history,
};

namespace shellroute {

// Every page, in declared order.
const QList<ShellRoute>& allCases();
// The page's wire and storage name (also its identity in lists).
QString rawValue(ShellRoute route);
// The page with exactly that name (case-sensitive), or none.
std::optional<ShellRoute> fromRawValue(const QString& text);
QString title(ShellRoute route);
// The name of the page's symbol in the symbol registry.
QString symbol(ShellRoute route);
// Core pages always stay reachable.
bool isCore(ShellRoute route);
// Pages whose expanded panel may take its size from its content.
const QSet<ShellRoute>& growsWithContent();

}  // namespace shellroute

inline size_t qHash(ShellRoute route, size_t seed = 0) {
    return ::qHash(static_cast<int>(route), seed);
}
