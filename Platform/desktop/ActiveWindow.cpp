#include "Platform/desktop/ActiveWindow.h"

#include "Platform/app/XcbRequests.h"

namespace platform {

bool ActiveWindow::fullScreen() {
    xcb_connection_t* c = xcb::connection();
    if (!c) {
        return false;
    }
    const auto active = xcb::own(xcb_get_property_reply(
        c, xcb_get_property(c, 0, xcb::rootWindow(c), xcb::atom(c, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 0, 1),
        nullptr));
    if (!active || active->format != 32 || xcb_get_property_value_length(active.get()) < 4) {
        return false;
    }
    const xcb_window_t window = *static_cast<const xcb_window_t*>(xcb_get_property_value(active.get()));
    if (window == XCB_WINDOW_NONE) {
        return false;
    }
    // A window has a handful of states; 32 is far more than any carries.
    const auto states = xcb::own(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, xcb::atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 32), nullptr));
    if (!states || states->format != 32) {
        return false;
    }
    const xcb_atom_t fullScreen = xcb::atom(c, "_NET_WM_STATE_FULLSCREEN");
    const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(states.get()));
    const int count = xcb_get_property_value_length(states.get()) / 4;
    for (int i = 0; i < count; ++i) {
        if (values[i] == fullScreen) {
            return true;
        }
    }
    return false;
}

}  // namespace platform
