#pragma once

#include "Cuewell/talks/SlideDesktop.h"

// The slide keys' desktop on the X server: the active window by the
// window manager's EWMH properties, the program's own windows by their ids
// and their _NET_WM_PID, the application by WM_CLASS or the process's name,
// and the right arrow key sent through XTest. Under Wayland a native
// Wayland window is no X window, so no window is found active there.
class X11SlideDesktop final : public SlideDesktop {
public:
    std::optional<quint32> activeWindow() override;
    bool ours(quint32 window) override;
    QString appName(quint32 window) override;
    bool allowed() override;
    void pressNext() override;
};
