/*
 * Causes a property change on a private window and takes the server's time from the notice that
 * follows. The connection, window and event last for one call, so calls share nothing.
 */
#include "Platform/app/XServerTime.h"

#include "Platform/app/XcbRequests.h"

namespace platform::xcb {

std::optional<std::uint32_t> serverTimeNow() {
    int screenNumber = 0;
    const OwnConnection c(xcb_connect(nullptr, &screenNumber));
    if (xcb_connection_has_error(c.get()) != 0) {
        return std::nullopt;
    }
    const xcb_window_t root = rootOfScreen(c.get(), screenNumber);
    if (root == XCB_NONE) {
        return std::nullopt;
    }
    // A window that is never shown, and goes with the connection.
    const xcb_window_t window = xcb_generate_id(c.get());
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c.get(), XCB_COPY_FROM_PARENT, window, root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    // Nothing appended is still a change, with its notice.
    xcb_change_property(c.get(), XCB_PROP_MODE_APPEND, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
    // xcb_wait_for_event does not send buffered requests, so without the flush this would wait for
    // a notice the server was never asked to cause.
    xcb_flush(c.get());
    while (xcb_generic_event_t* event = xcb_wait_for_event(c.get())) {
        const auto owned = own(event);
        // The top bit only marks events sent by another client, so it is masked off before
        // comparing.
        if ((event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY) {
            return reinterpret_cast<const xcb_property_notify_event_t*>(event)->time;
        }
    }
    return std::nullopt;
}

}  // namespace platform::xcb
