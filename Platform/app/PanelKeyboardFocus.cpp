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

// The window that has the keyboard: the one the window manager calls
// active or, while it names none, as it may for a moment while it moves the
// keyboard from one window to another, the one the X server sends the keys
// to; none when the keys go to no window.
xcb_window_t keyboardWindow(xcb_connection_t* c) {
    if (const xcb_window_t active = activeWindow(c); active != XCB_NONE) {
        return active;
    }
    const auto reply = xcb::own(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    // The keys may also go to whichever window the pointer is in.
    constexpr xcb_window_t pointerRoot = 1;
    if (!reply || reply->focus == pointerRoot || reply->focus == xcb::rootWindow(c)) {
        return XCB_NONE;
    }
    return reply->focus;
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

// Asks the window manager to activate a window, as a pager would at the
// user's request (source 2), with the time of the press; `from` is the
// window active now.
void activate(xcb_connection_t* c, xcb_window_t window, std::uint32_t pressTime, xcb_window_t from) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = xcb::atom(c, "_NET_ACTIVE_WINDOW");
    message.data.data32[0] = 2;
    message.data.data32[1] = pressTime;
    message.data.data32[2] = from;
    xcb_send_event(c, 0, xcb::rootWindow(c), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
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
        const xcb_window_t active = keyboardWindow(c);
        if (active != panel) {
            previous_ = active;
        }
        overtaken_ = returning_ && focused();
    }
    if (overtaken_ && managerActivates(c)) {
        // The window manager has still to give the keyboard back: asked
        // after that, it gives it to the panel once it has.
        activate(c, panel, pressTime, panel);
    } else {
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, panel, pressTime);
        // The server keeps a focus set later than the press: one the window
        // manager set to give the keyboard back after the press came. The
        // panel takes it as of now.
        if (returning_ && !focused()) {
            xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, panel, XCB_CURRENT_TIME);
        }
    }
    xcb_flush(c);
    returning_ = false;
    held_ = true;
}

void PanelKeyboardFocus::lost() {
    held_ = false;
    overtaken_ = false;
}

bool PanelKeyboardFocus::takeAgain() {
    xcb_connection_t* c = xcb::connection();
    if (!c || !held_ || !overtaken_) {
        return false;
    }
    overtaken_ = false;
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, static_cast<xcb_window_t>(window_.winId()), XCB_CURRENT_TIME);
    xcb_flush(c);
    return true;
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
    overtaken_ = false;
    xcb_connection_t* c = xcb::connection();
    if (!c || previous_ == XCB_NONE) {
        return std::nullopt;
    }
    returning_ = true;
    if (managerActivates(c)) {
        activate(c, previous_, pressTime, static_cast<xcb_window_t>(window_.winId()));
    } else {
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, previous_, pressTime);
    }
    xcb_flush(c);
    return previous_;
}

}  // namespace platform
