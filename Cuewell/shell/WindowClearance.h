#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>

#include <optional>

// Keeps a window opened during a call clear of the prompter's panel.
// Geometry is global, with y growing downwards.
class WindowClearance {
public:
    // A screen's whole frame and the part not taken by desktop panels.
    struct Screen {
        QRectF frame;
        QRectF visible;
    };

    // Space left between the panel's bottom edge and the window's top.
    static constexpr double gap = 14;

    // Where the window moves to: same x, its top `gap` below the panel but
    // never so low that it leaves the visible area of the panel's screen
    // (the first screen, in order, that the panel touches). None when the
    // window does not overlap the panel or the panel is on no screen.
    static std::optional<QPointF> makeWay(const QRectF& window, const QRectF& panel, const QList<Screen>& screens);
};
