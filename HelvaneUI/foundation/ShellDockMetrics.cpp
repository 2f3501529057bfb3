/*
 * Splits a layout's pages between the dock and an overflow list, then computes where the dock's
 * items lie. The constructor fills both lists; `width()` and `frame()` work from the order it
 * leaves in `routes`.
 */
#include "HelvaneUI/foundation/ShellDockMetrics.h"

namespace {

constexpr int mostShown = 5;

}  // namespace

ShellDockMetrics::ShellDockMetrics(const ShellLayout& layout) {
    QList<ShellRoute> candidates = layout.dock();
    candidates << ShellRoute::home;
    QList<ShellRoute> kept;
    for (ShellRoute route : candidates) {
        if (route != ShellRoute::customize && !kept.contains(route)) {
            kept << route;
        }
    }
    QList<ShellRoute> shown = kept.mid(0, mostShown);
    // Home past the fifth place moves to the front and the fifth page yields its slot: a, b, c, d,
    // e becomes home, a, b, c, d, and e overflows.
    if (!shown.contains(ShellRoute::home)) {
        if (shown.size() == mostShown) {
            shown.removeLast();
        }
        shown.prepend(ShellRoute::home);
    }
    for (ShellRoute route : kept) {
        if (!shown.contains(route)) {
            overflow << route;
        }
    }
    overflow << ShellRoute::customize;
    routes = shown;
    routes << ShellRoute::customize;
}

double ShellDockMetrics::width() const {
    const auto count = double(routes.size());
    // One item is counted at its expanded width: six routes give 12 + 174 + 20 + 73 = 279.
    return 2 * padding + count * item + (count - 1) * spacing + (expanded - item);
}

QRectF ShellDockMetrics::frame(ShellRoute route, ShellRoute selected) const {
    const qsizetype i = routes.indexOf(route);
    if (i < 0) {
        return {};
    }
    qsizetype k = routes.indexOf(selected);
    if (k < 0) {
        k = routes.indexOf(ShellRoute::customize);
    }
    if (k < 0) {
        k = routes.size() - 1;
    }
    double x = padding + (item + spacing) * double(i);
    if (i > k) {
        x += expanded - item;
    }
    return {x, 4, i == k ? expanded : item, 32};
}
