/*
 * Places an overlapping window below the panel, limited by the bottom of the visible area.
 */
#include "Cuewell/shell/WindowClearance.h"

#include <algorithm>

std::optional<QPointF> WindowClearance::makeWay(const QRectF& window, const QRectF& panel,
                                                const QList<Screen>& screens) {
    const auto home = std::find_if(screens.begin(), screens.end(),
                                   [&](const Screen& screen) { return screen.frame.intersects(panel); });
    if (home == screens.end() || !window.intersects(panel)) {
        return std::nullopt;
    }
    const double below = panel.y() + panel.height() + gap;
    const double lowest = home->visible.y() + home->visible.height() - window.height();
    // A panel ending at 300 gives 314; with the visible bottom at 700, a 500-high window goes to
    // 200.
    return QPointF(window.x(), std::min(below, lowest));
}
