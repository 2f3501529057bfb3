#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace platform {

// The window the desktop has made active, as the window manager announces
// it through the EWMH properties on the X server.
class ActiveWindow {
public:
    // Whether the active window is full screen (its _NET_WM_STATE holds
    // _NET_WM_STATE_FULLSCREEN). False without an X server, without an
    // active window or when the window manager says nothing.
    static bool fullScreen();

    // The active window (the root's _NET_ACTIVE_WINDOW); none without an X
    // server or when no window is active.
    static std::optional<quint32> window();
    // The process that made a window, as its _NET_WM_PID says; none when
    // the window does not say.
    static std::optional<qint64> pid(quint32 window);
    // The class of a window's WM_CLASS, the name of its application
    // ("firefox"); empty when it has none.
    static QString appClass(quint32 window);
};

}  // namespace platform
