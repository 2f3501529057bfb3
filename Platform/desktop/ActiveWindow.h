#pragma once

namespace platform {

// The window the desktop has made active, as the window manager announces
// it through the EWMH properties on the X server.
class ActiveWindow {
public:
    // Whether the active window is full screen (its _NET_WM_STATE holds
    // _NET_WM_STATE_FULLSCREEN). False without an X server, without an
    // active window or when the window manager says nothing.
    static bool fullScreen();
};

}  // namespace platform
