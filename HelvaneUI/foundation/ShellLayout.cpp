#include "HelvaneUI/foundation/ShellLayout.h"

QList<ShellRoute> ShellLayout::defaultOrder() {
    return {ShellRoute::home,        ShellRoute::chat,  ShellRoute::projects, ShellRoute::files,   ShellRoute::activity,
            ShellRoute::connections, ShellRoute::map,   ShellRoute::results,  ShellRoute::history, ShellRoute::browser,
            ShellRoute::todo,        ShellRoute::usage, ShellRoute::calendar, ShellRoute::widgets};
}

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
