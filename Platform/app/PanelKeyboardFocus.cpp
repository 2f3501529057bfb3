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

// Whether X time `a` is later than `b`; the server's clock wraps around
// every 49.7 days.
bool later(std::uint32_t a, std::uint32_t b) {
    return static_cast<std::int32_t>(a - b) > 0;
}

}  // namespace

PanelKeyboardFocus::PanelKeyboardFocus(QWindow& window) : window_(window) {}

void PanelKeyboardFocus::focus(std::uint32_t window, std::uint32_t time) {
    xcb_connection_t* c = xcb::connection();
    // The server ignores a focus set with a time before the last one's: the
    // panel's own last move with a time is one it knows. A move at the
    // current time (as the panel hides) comes before any input that follows.
    if (time != now) {
        if (lastMove_ && later(*lastMove_, time)) {
            time = *lastMove_;
        }
        lastMove_ = time;
    }
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, window, time);
    xcb_flush(c);
}

void PanelKeyboardFocus::take(std::uint32_t time) {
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
    }
    focus(panel, time);
    held_ = true;
}

void PanelKeyboardFocus::lost() {
    held_ = false;
}

bool PanelKeyboardFocus::focused() const {
    xcb_connection_t* c = xcb::connection();
    if (!c) {
        return window_.isActive();
    }
    const auto reply = xcb::own(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    return reply && reply->focus == static_cast<xcb_window_t>(window_.winId());
}

std::optional<std::uint32_t> PanelKeyboardFocus::giveBack(std::uint32_t time) {
    if (!held_ && !focused()) {
        return std::nullopt;
    }
    held_ = false;
    if (!xcb::connection() || previous_ == XCB_NONE) {
        return std::nullopt;
    }
    focus(previous_, time);
    return previous_;
}

}  // namespace platform
