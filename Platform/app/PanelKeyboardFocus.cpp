#include "Platform/app/PanelKeyboardFocus.h"

#include "Platform/app/XServerTime.h"
#include "Platform/app/XcbRequests.h"

#include <cstdlib>

namespace platform {
namespace {

// The keys go to whichever window the pointer is in.
constexpr xcb_window_t pointerRoot = 1;

// The window that has the keyboard: the one the window manager calls
// active or, while it names none, as it may for a moment while it moves the
// keyboard from one window to another, the one the X server sends the keys
// to; none when the keys go to no window.
xcb_window_t keyboardWindow(xcb_connection_t* c) {
    if (const xcb_window_t active = xcb::activeWindow(c); active != XCB_NONE) {
        return active;
    }
    const auto reply = xcb::own(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    if (!reply || reply->focus == pointerRoot || reply->focus == xcb::rootWindow(c)) {
        return XCB_NONE;
    }
    return reply->focus;
}

// How a window takes the keyboard now, by X11's conventions for clients
// (ICCCM 4.1.7), read from the properties of the client's own window.
enum class Takes {
    // It is gone, or off the screen (withdrawn, minimised, on another
    // workspace), where the server refuses it the keyboard; or it never
    // takes the keyboard.
    notNow,
    // The keyboard is set on it (the "passive" model).
    whenSet,
    // Its input hint is on and it asks for WM_TAKE_FOCUS (the "locally
    // active" model): the keyboard is set on it, and it is told so with the
    // same message as an offer, to move the keyboard on to one of its
    // windows.
    whenSetAndOffered,
    // Its input hint is off and it asks for WM_TAKE_FOCUS (the "globally
    // active" model): it is offered the keyboard and sets it on whichever
    // of its windows it likes, or declines.
    whenOffered
};

Takes howTakes(xcb_connection_t* c, xcb_window_t window) {
    const xcb_atom_t protocols = xcb::atom(c, "WM_PROTOCOLS");
    const xcb_atom_t takeFocus = xcb::atom(c, "WM_TAKE_FOCUS");
    // Asked together, answered in one round trip; a window that is gone
    // answers each with an error, which comes back here, not to Qt.
    const auto attributesAsked = xcb_get_window_attributes(c, window);
    // The hints' flags, then their input field.
    const auto hintsAsked = xcb_get_property(c, 0, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, 2);
    const auto protocolsAsked = xcb_get_property(c, 0, window, protocols, XCB_ATOM_ATOM, 0, 32);
    const auto attributes = xcb::own(xcb_get_window_attributes_reply(c, attributesAsked, nullptr));
    const auto hints = xcb::own(xcb_get_property_reply(c, hintsAsked, nullptr));
    const auto listed = xcb::own(xcb_get_property_reply(c, protocolsAsked, nullptr));
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) {
        return Takes::notNow;
    }
    // Without the input hint a client counts as taking the keyboard.
    constexpr std::uint32_t inputHint = 1;
    bool input = true;
    if (hints && hints->format == 32 && xcb_get_property_value_length(hints.get()) >= 8) {
        const auto* fields = static_cast<const std::uint32_t*>(xcb_get_property_value(hints.get()));
        input = (fields[0] & inputHint) == 0 || fields[1] != 0;
    }
    const bool offered = xcb::listsAtom(listed.get(), takeFocus);
    if (input) {
        return offered ? Takes::whenSetAndOffered : Takes::whenSet;
    }
    return offered ? Takes::whenOffered : Takes::notNow;
}

// Whether the server carried out a request sent checked; its refusal comes
// back here instead of to Qt, which would log it.
bool carriedOut(xcb_connection_t* c, xcb_void_cookie_t request) {
    xcb_generic_error_t* error = xcb_request_check(c, request);
    std::free(error);
    return error == nullptr;
}

// Whether X time `a` is later than `b`; the server's clock wraps around
// every 49.7 days.
bool later(std::uint32_t a, std::uint32_t b) {
    return static_cast<std::int32_t>(a - b) > 0;
}

}  // namespace

PanelKeyboardFocus::PanelKeyboardFocus(QWindow& window) : window_(window) {}

std::uint32_t PanelKeyboardFocus::moveTime(std::uint32_t time) const {
    // The server ignores a focus set with a time before the last one's: the
    // panel's own last move with a time is one it knows. A move at the
    // current time (as the panel hides) comes before any input that follows.
    if (time != now && lastMove_ && later(*lastMove_, time)) {
        return *lastMove_;
    }
    return time;
}

bool PanelKeyboardFocus::focus(std::uint32_t window, std::uint32_t time) {
    xcb_connection_t* c = xcb::connection();
    // The window may go between the look at it and the move: the server
    // then refuses the move, and the keyboard stays where it was.
    const std::uint32_t at = moveTime(time);
    if (!carriedOut(c, xcb_set_input_focus_checked(c, XCB_INPUT_FOCUS_POINTER_ROOT, window, at))) {
        return false;
    }
    if (at != now) {
        lastMove_ = at;
    }
    return true;
}

bool PanelKeyboardFocus::offer(std::uint32_t window, std::uint32_t time, bool setFirst) {
    xcb_connection_t* c = xcb::connection();
    // The offer's time must be a real one: the program moves the keyboard
    // with it.
    std::uint32_t at = moveTime(time);
    const bool current = at == now;
    if (current) {
        const std::optional<std::uint32_t> serverTime = xcb::serverTimeNow();
        if (!serverTime) {
            return false;
        }
        at = *serverTime;
    }
    if (setFirst) {
        // A program of the locally active model has the keyboard set on its
        // window first, with the time it is then told.
        if (!focus(window, at)) {
            return false;
        }
    } else if (current && !focus(pointerRoot, at)) {
        // A program of the globally active model sets the keyboard itself,
        // and the panel keeps it until then; but asked at the current time,
        // as it hides, the panel lets it go first with the time it offers:
        // the server gives the keys to the pointer as the panel's window
        // goes, and would keep that later move over the program's.
        return false;
    }
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = xcb::atom(c, "WM_PROTOCOLS");
    message.data.data32[0] = xcb::atom(c, "WM_TAKE_FOCUS");
    message.data.data32[1] = at;
    // Sent to the client that made the window, whatever it listens to.
    if (!carriedOut(c, xcb_send_event_checked(c, 0, window, XCB_EVENT_MASK_NO_EVENT,
                                              reinterpret_cast<const char*>(&message)))) {
        return false;
    }
    // The program's move, if it makes one, has that time.
    lastMove_ = at;
    return true;
}

bool PanelKeyboardFocus::handTo(std::uint32_t window, std::uint32_t time) {
    switch (howTakes(xcb::connection(), window)) {
    case Takes::notNow:
        return false;
    case Takes::whenSet:
        return focus(window, time);
    case Takes::whenSetAndOffered:
        return offer(window, time, true);
    case Takes::whenOffered:
        return offer(window, time, false);
    }
    return false;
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
    xcb_connection_t* c = xcb::connection();
    if (!c) {
        return std::nullopt;
    }
    // The window it was taken from; when that went meanwhile (the call's
    // window closing as the call ends) or cannot take it, the one the
    // window manager has made active since.
    const auto panel = static_cast<xcb_window_t>(window_.winId());
    if (previous_ != XCB_NONE && previous_ != panel && handTo(previous_, time)) {
        return previous_;
    }
    if (const xcb_window_t active = xcb::activeWindow(c);
        active != XCB_NONE && active != panel && active != previous_ && handTo(active, time)) {
        return active;
    }
    // Else the keys go to the window the pointer is in, and the window
    // manager, told the keyboard went to no window of its, puts it where it
    // puts it when the window that had it closes.
    focus(pointerRoot, time);
    return noWindow;
}

}  // namespace platform
