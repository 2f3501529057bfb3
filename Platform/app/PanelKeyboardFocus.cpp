#include "Platform/app/PanelKeyboardFocus.h"

#include "Platform/app/XcbRequests.h"

namespace platform {
namespace {

// The window the window manager calls active, or none.
xcb_window_t activeWindow(xcb_connection_t* c) {
    const auto reply = xcb::own(xcb_get_property_reply(
        c, xcb_get_property(c, 0, xcb::rootWindow(c), xcb::atom(c, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 0, 1),
        nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) {
        return XCB_NONE;
    }
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

bool managerActivates(xcb_connection_t* c) {
    const auto reply = xcb::own(xcb_get_property_reply(
        c, xcb_get_property(c, 0, xcb::rootWindow(c), xcb::atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 1024),
        nullptr));
    if (!reply || reply->format != 32) {
        return false;
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const xcb_atom_t wanted = xcb::atom(c, "_NET_ACTIVE_WINDOW");
    for (int i = 0; i < xcb_get_property_value_length(reply.get()) / 4; ++i) {
        if (atoms[i] == wanted) {
            return true;
        }
    }
    return false;
}

}  // namespace

PanelKeyboardFocus::PanelKeyboardFocus(QWindow& window) : window_(window) {}

void PanelKeyboardFocus::take(std::uint32_t pressTime) {
    xcb_connection_t* c = xcb::connection();
    if (!c) {
        window_.requestActivate();
        return;
    }
    const auto panel = static_cast<xcb_window_t>(window_.winId());
    if (!held_) {
        const xcb_window_t active = activeWindow(c);
        if (active != panel) {
            previous_ = active;
        }
    }
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, panel, pressTime);
    xcb_flush(c);
    held_ = true;
}

bool PanelKeyboardFocus::focused() const {
    xcb_connection_t* c = xcb::connection();
    if (!c) {
        return window_.isActive();
    }
    const auto reply = xcb::own(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    return reply && reply->focus == static_cast<xcb_window_t>(window_.winId());
}

std::optional<std::uint32_t> PanelKeyboardFocus::giveBack(std::uint32_t pressTime) {
    if (!held_) {
        return std::nullopt;
    }
    held_ = false;
    xcb_connection_t* c = xcb::connection();
    if (!c || previous_ == XCB_NONE) {
        return std::nullopt;
    }
    if (managerActivates(c)) {
        // The window manager activates its own window, as a pager would at
        // the user's request (source 2), with the time of the press.
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = previous_;
        message.type = xcb::atom(c, "_NET_ACTIVE_WINDOW");
        message.data.data32[0] = 2;
        message.data.data32[1] = pressTime;
        message.data.data32[2] = static_cast<std::uint32_t>(window_.winId());
        xcb_send_event(c, 0, xcb::rootWindow(c),
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&message));
    } else {
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, previous_, pressTime);
    }
    xcb_flush(c);
    return previous_;
}

}  // namespace platform
