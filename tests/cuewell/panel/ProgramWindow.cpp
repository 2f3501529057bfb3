/*
 * Plays another program over an xcb connection of its own: it creates a window with a text field
 * inside, declares how it takes the keyboard, and records what the server sends it. Nothing
 * listens in the background: events stay queued until offers(), focusedAtOffers() or keys() calls
 * readEvents(), so an offer of the keyboard is answered only during one of those calls. focused()
 * and fieldFocused() ask the server directly instead. The other methods need a working connection,
 * so check connected() first.
 */
#include "ProgramWindow.h"

#include "Platform/app/XcbRequests.h"

#include <array>
#include <cstdlib>

namespace {

// The WM_HINTS flag that says the input field is set.
constexpr std::uint32_t inputHint = 1;

}  // namespace

ProgramWindow::ProgramWindow(const QString& title, QRect place, Takes takes) : takes_(takes) {
    connection_ = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even when it fails, and that object still has to be released.
    // The null pointer left behind is what connected() reports and what makes the destructor skip
    // a second release.
    if (xcb_connection_has_error(connection_)) {
        xcb_disconnect(connection_);
        connection_ = nullptr;
        return;
    }
    protocols_ = atom("WM_PROTOCOLS");
    takeFocus_ = atom("WM_TAKE_FOCUS");
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    window_ = xcb_generate_id(connection_);
    // xcb reads these values in the order of the mask bits, lowest first: the back pixel, then the
    // event mask. Both windows share them, so keys typed in the field are recorded too.
    const std::uint32_t values[] = {screen->white_pixel, XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_FOCUS_CHANGE};
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, static_cast<std::int16_t>(place.x()),
                      static_cast<std::int16_t>(place.y()), static_cast<std::uint16_t>(place.width()),
                      static_cast<std::uint16_t>(place.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    // The text field: a window inside it, which takes keys too.
    field_ = xcb_generate_id(connection_);
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, field_, window_, 10, 10, 200, 30, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK,
                      values);
    // The field shows only once its parent is mapped, so mapping it first draws nothing yet.
    xcb_map_window(connection_, field_);
    const QByteArray name = title.toUtf8();
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8,
                        static_cast<std::uint32_t>(name.size()), name.constData());
    // Flags, then the input field; the rest (icon, group) unset.
    std::array<std::uint32_t, 9> hints{};
    hints[0] = inputHint;
    // Takes::offers writes 0, so the window manager should not set the keyboard itself; the other
    // two modes write 1.
    hints[1] = takes == Takes::offers ? 0 : 1;
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32,
                        static_cast<std::uint32_t>(hints.size()), hints.data());
    if (takes != Takes::focus) {
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, protocols_, XCB_ATOM_ATOM, 32, 1, &takeFocus_);
    }
    // Mapped last, so that the title, hints and protocols are already in place when the window
    // manager first looks at the window.
    xcb_map_window(connection_, window_);
    sync();
}

ProgramWindow::~ProgramWindow() {
    if (connection_) {
        xcb_disconnect(connection_);
    }
}

xcb_atom_t ProgramWindow::atom(const char* name) const {
    return platform::xcb::atom(connection_, name);
}

bool ProgramWindow::focused() const {
    const auto reply =
        platform::xcb::own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    // Compares the exact window, so this is false while the keyboard is in the field, and also
    // when no reply comes.
    return reply && reply->focus == window_;
}

bool ProgramWindow::fieldFocused() const {
    const auto reply =
        platform::xcb::own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    return reply && reply->focus == field_;
}

void ProgramWindow::readEvents() {
    // Polling does not wait: it takes what has arrived and ends at the first null.
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        // The top bit marks events sent by another client with SendEvent, as WM_TAKE_FOCUS
        // messages are; without the mask they would match no type here.
        const auto type = static_cast<std::uint8_t>(event->response_type & 0x7F);
        if (type == XCB_KEY_PRESS) {
            keys_.append(reinterpret_cast<const xcb_key_press_event_t*>(event)->detail);
        } else if (type == XCB_FOCUS_IN || type == XCB_FOCUS_OUT) {
            // The keyboard moving on to the field stays within the window.
            const auto* change = reinterpret_cast<const xcb_focus_in_event_t*>(event);
            // When the keyboard moves from window_ to field_, window_ gets a FocusOut with detail
            // Inferior. Skipping it keeps hasKeyboard_ true.
            if (change->event == window_ && change->detail != XCB_NOTIFY_DETAIL_INFERIOR &&
                change->detail != XCB_NOTIFY_DETAIL_POINTER) {
                hasKeyboard_ = type == XCB_FOCUS_IN;
            }
        } else if (type == XCB_CLIENT_MESSAGE) {
            const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
            if (message->type == protocols_ && message->format == 32 && message->data.data32[0] == takeFocus_) {
                const std::uint32_t time = message->data.data32[1];
                offers_.append(time);
                // Added together with the time, so entry i of both lists is the same offer. Events
                // are read in the order they came, so hasKeyboard_ holds the state just before
                // this offer.
                focusedAtOffers_.append(hasKeyboard_);
                if (takesOffers_) {
                    // The keyboard goes to the field, where the program
                    // types; to the window itself when it takes it only on
                    // an offer.
                    setKeyboard(takes_ == Takes::focusThenOffers ? field_ : window_, time);
                }
            }
        }
        std::free(event);
    }
}

void ProgramWindow::takeKeyboard(std::uint32_t time) {
    setKeyboard(window_, time);
}

void ProgramWindow::setKeyboard(xcb_window_t window, std::uint32_t time) {
    // The server ignores a time older than its last focus change, so a late answer cannot take the
    // keyboard back.
    xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, window, time);
    xcb_flush(connection_);
}

QList<std::uint32_t> ProgramWindow::offers() {
    readEvents();
    return offers_;
}

QList<bool> ProgramWindow::focusedAtOffers() {
    readEvents();
    return focusedAtOffers_;
}

QList<std::uint8_t> ProgramWindow::keys() {
    readEvents();
    return keys_;
}

void ProgramWindow::unmap() {
    xcb_unmap_window(connection_, window_);
    // A program withdraws its window with a synthetic UnmapNotify to the
    // root window as well, for a window manager that has reparented it.
    xcb_unmap_notify_event_t notify{};
    notify.response_type = XCB_UNMAP_NOTIFY;
    notify.event = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    notify.window = window_;
    xcb_send_event(connection_, 0, notify.event,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&notify));
    // Waits for the server to take both requests, so later requests on other connections find the
    // window unmapped.
    sync();
}

void ProgramWindow::destroy() {
    xcb_destroy_window(connection_, window_);
    sync();
}

void ProgramWindow::sync() const {
    // The answer itself is not used. The server handles a connection's requests in order, so its
    // arrival means that the earlier ones are done.
    platform::xcb::own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}
