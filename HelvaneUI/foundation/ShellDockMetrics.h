#pragma once

#include "HelvaneUI/foundation/ShellLayout.h"
#include "HelvaneUI/foundation/ShellRoute.h"

#include <QList>
#include <QRectF>

// The icon dock under an expanded shell: at most five pages with Home
// among them, then Customize; the rest overflow (Customize ends that list
// too). The selected item is drawn wide.
struct ShellDockMetrics {
    static constexpr double item = 29;
    static constexpr double expanded = 102;
    static constexpr double spacing = 4;
    static constexpr double padding = 6;

    QList<ShellRoute> routes;
    QList<ShellRoute> overflow;

    explicit ShellDockMetrics(const ShellLayout& layout);

    const QList<ShellRoute>& overflowRoutes() const { return overflow; }
    double width() const;
    // The item's frame inside the dock; the zero rectangle for a route the
    // dock does not show. A selected route the dock lacks selects Customize.
    QRectF frame(ShellRoute route, ShellRoute selected) const;
};
