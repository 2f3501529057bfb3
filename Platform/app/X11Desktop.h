#pragma once

#include <QList>
#include <QPolygonF>
#include <QRect>
#include <QWindow>

#include <optional>

namespace platform {

// The few X11 requests Qt does not make for us, on Qt's own connection to
// the X server. Every call does nothing (or answers "no") when the program
// does not run on X11. Rectangles are in logical pixels, global or relative
// to the window as said.
class X11Desktop {
public:
    // The program talks to an X server (XWayland included).
    static bool available();

    // Asks the window manager to keep the window on every workspace, out of
    // taskbars and pagers, and above others when `above`. Call before the
    // window is shown, each time: a window manager drops these states when
    // it withdraws a hidden window, and Qt writes back only its own.
    static void setPanelHints(WId window, bool above);
    // Asks the window manager to show the window on every workspace; Qt
    // adds the full-screen and above (or below) states of its own flags
    // when it maps the window. Call before the window is first shown.
    static void setEveryWorkspace(WId window);
    // Reserves a strip hanging from the top edge of the screen (global
    // coordinates) for the window while it shows: the window manager keeps
    // maximised and newly placed windows below it across the strip's span.
    // An empty strip reserves nothing.
    static void setTopStrut(WId window, const QRect& strip, qreal devicePixelRatio);
    // Makes `window` a transient of `parent` (none: of nothing), so the
    // window manager keeps it over the parent in the parent's layer, even
    // when the parent is full screen.
    static void setTransientFor(WId window, WId parent);
    // Only the given parts of the window (window coordinates) take clicks;
    // everywhere else they reach the windows beneath. An empty list lets
    // every click through.
    static void setInputShape(WId window, const QList<QRect>& parts, qreal devicePixelRatio);
    // Whether a compositing manager runs on the program's screen (it owns
    // the `_NET_WM_CM_S<screen>` selection): only then do a window's
    // transparent pixels show the windows beneath.
    static bool compositing();
    // The part of the window drawn on the screen (window coordinates): the
    // polygon's inside; everywhere else the windows beneath show. None
    // draws the whole window again.
    static void setBoundingShape(WId window, const std::optional<QPolygonF>& drawn, qreal devicePixelRatio);
    // Whether any mouse button is held anywhere on the desktop.
    static bool mouseButtonDown();
    // Whether a pop-up or drop-down menu of any application is mapped over
    // the rectangle (global coordinates).
    static bool popupMenuOver(const QRect& area, qreal devicePixelRatio);
};

}  // namespace platform
