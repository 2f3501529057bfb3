/*
 * Acts as a separate X client beside the program under test: it reads windows' properties, shapes
 * and pixels from the server, opens windows of its own and fakes pointer input. Everything goes
 * over one connection, opened in the constructor and closed in the destructor. Queries block until
 * the server replies, and `own` holds each reply. Requests without a reply are flushed, or
 * followed by a query that waits for the server. Button presses on its own windows gather in a
 * list until they are forgotten.
 */
#include "SecondClient.h"

#include "Platform/app/XcbRequests.h"

#include <xcb/shape.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <memory>

namespace {

using platform::xcb::own;

}  // namespace

// xcb_connect returns an object even when it fails, and that object still has to be disconnected.
// The null pointer left behind marks the failure and keeps the destructor from disconnecting
// twice.
SecondClient::SecondClient() {
    connection_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection_)) {
        xcb_disconnect(connection_);
        connection_ = nullptr;
        return;
    }
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
}

SecondClient::~SecondClient() {
    if (connection_) {
        xcb_disconnect(connection_);
    }
}

// The 0 asks the server to create the atom if it does not exist yet, so a name nobody has used
// still gives a valid atom. Nothing is cached: each call is a round trip.
xcb_atom_t SecondClient::atom(const char* name) {
    const auto reply = own(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, static_cast<uint16_t>(qstrlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// With overrideRedirect the window manager leaves the window alone. Without it, a running window
// manager receives the map request and shows the window in its own time, which is why the desktop
// tests wait for WM_STATE after this returns.
xcb_window_t SecondClient::openWindow(const QRect& area, bool overrideRedirect, const char* type) {
    const xcb_window_t window = xcb_generate_id(connection_);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    // The server reads these by the order of the mask's bits, not by name: back pixel,
    // override-redirect, event mask. A new attribute must go in at its bit's place.
    const uint32_t values[] = {screen->white_pixel, overrideRedirect ? 1u : 0u, XCB_EVENT_MASK_BUTTON_PRESS};
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, root_, static_cast<int16_t>(area.x()),
                      static_cast<int16_t>(area.y()), static_cast<uint16_t>(area.width()),
                      static_cast<uint16_t>(area.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    // The type is set before the window is mapped, so that a window manager finds it when it first
    // looks at the window.
    if (type) {
        const xcb_atom_t typeAtom = atom(type);
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32,
                            1, &typeAtom);
    }
    xcb_map_window(connection_, window);
    // Once the server answers, the window is mapped.
    own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    return window;
}

void SecondClient::readEvents() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        // The top bit marks events sent by another client and is masked off: 0x84 & 0x7F is 4, a
        // button press. Other kinds of event are dropped.
        if ((event->response_type & 0x7F) == XCB_BUTTON_PRESS) {
            pressedWindows_.append(reinterpret_cast<xcb_button_press_event_t*>(event)->event);
        }
        std::free(event);
    }
}

// Presses are kept, so this stays true for a window until forgetPresses() is called.
bool SecondClient::pressed(xcb_window_t window) {
    readEvents();
    return pressedWindows_.contains(window);
}

// Reading first also discards presses that have arrived but were not yet read; otherwise they
// would turn up in the next pressed().
void SecondClient::forgetPresses() {
    readEvents();
    pressedWindows_.clear();
}

// Reads at most 64 atoms. A missing property, or one of another type, gives an empty list.
QList<xcb_atom_t> SecondClient::atoms(xcb_window_t window, const char* property) {
    const auto reply = own(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, atom(property), XCB_ATOM_ATOM, 0, 64), nullptr));
    QList<xcb_atom_t> found;
    if (reply && reply->format == 32) {
        const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        // The length is in bytes, so 12 bytes are three atoms.
        for (int i = 0; i < xcb_get_property_value_length(reply.get()) / 4; ++i) {
            found.append(values[i]);
        }
    }
    return found;
}

// Asks for no data at all: the server reports the type even for a length of 0, and type None means
// that the property is not there.
bool SecondClient::hasProperty(xcb_window_t window, const char* property) {
    const auto reply = own(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, atom(property), XCB_GET_PROPERTY_TYPE_ANY, 0, 0),
        nullptr));
    return reply && reply->type != XCB_ATOM_NONE;
}

// A missing property gives nullopt, which keeps it apart from a stored 0 and from 0xFFFFFFFF, the
// desktop number for every workspace.
std::optional<std::uint32_t> SecondClient::cardinal(xcb_window_t window, const char* property) {
    const auto reply = own(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, atom(property), XCB_ATOM_CARDINAL, 0, 1), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) {
        return std::nullopt;
    }
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
}

QList<std::uint32_t> SecondClient::cardinals(xcb_window_t window, const char* property) {
    const auto reply = own(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, atom(property), XCB_ATOM_CARDINAL, 0, 64), nullptr));
    QList<std::uint32_t> found;
    if (reply && reply->format == 32) {
        const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
        for (int i = 0; i < xcb_get_property_value_length(reply.get()) / 4; ++i) {
            found.append(values[i]);
        }
    }
    return found;
}

// A managed window's state is changed by asking the window manager, through a message to the root
// window with the two substructure masks. One message carries both directions. It returns before
// the window manager has acted, so callers wait for the new size.
void SecondClient::askToMaximise(xcb_window_t window) {
    xcb_client_message_event_t ask{};
    ask.response_type = XCB_CLIENT_MESSAGE;
    ask.format = 32;
    ask.window = window;
    ask.type = atom("_NET_WM_STATE");
    constexpr std::uint32_t add = 1;
    constexpr std::uint32_t fromATaskbar = 2;
    ask.data.data32[0] = add;
    ask.data.data32[1] = atom("_NET_WM_STATE_MAXIMIZED_VERT");
    ask.data.data32[2] = atom("_NET_WM_STATE_MAXIMIZED_HORZ");
    ask.data.data32[3] = fromATaskbar;
    xcb_send_event(connection_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&ask));
    xcb_flush(connection_);
}

// The window's own x and y count from its parent, which may be the window manager's frame, so its
// origin is translated to the root. A 400x300 window at (40, 320) with extents 1, 1, 20, 1 gives a
// 402x321 place at (39, 300). Without extents the place is the bare window's.
QRect SecondClient::framePlace(xcb_window_t window) {
    const auto geometry = own(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    const auto onRoot = own(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr));
    if (!geometry || !onRoot) {
        return {};
    }
    QRect place(onRoot->dst_x, onRoot->dst_y, geometry->width, geometry->height);
    // left, right, top, bottom
    const QList<std::uint32_t> frame = cardinals(window, "_NET_FRAME_EXTENTS");
    if (frame.size() == 4) {
        place.adjust(-int(frame[0]), -int(frame[2]), int(frame[1]), int(frame[3]));
    }
    return place;
}

// WM_HINTS begins with a flags field, followed by the input field, so at least 8 bytes are needed.
// The input field counts only if its flag is set; nullopt means that the window does not say.
std::optional<bool> SecondClient::takesInput(xcb_window_t window) {
    const auto reply = own(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, 9), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 8) {
        return std::nullopt;
    }
    const auto* fields = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    constexpr std::uint32_t inputHint = 1;
    if ((fields[0] & inputHint) == 0) {
        return std::nullopt;
    }
    return fields[1] != 0;
}

// The rectangles count from the window's own origin, not the screen's. A failed request and an
// empty shape both give an empty list.
QList<QRect> SecondClient::shape(xcb_window_t window, uint8_t kind) {
    const auto reply =
        own(xcb_shape_get_rectangles_reply(connection_, xcb_shape_get_rectangles(connection_, window, kind), nullptr));
    QList<QRect> parts;
    if (!reply) {
        return parts;
    }
    const xcb_rectangle_t* rectangles = xcb_shape_get_rectangles_rectangles(reply.get());
    for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(reply.get()); ++i) {
        parts.append(QRect(rectangles[i].x, rectangles[i].y, rectangles[i].width, rectangles[i].height));
    }
    return parts;
}

QList<QRect> SecondClient::inputShape(xcb_window_t window) {
    return shape(window, XCB_SHAPE_SK_INPUT);
}

QList<QRect> SecondClient::boundingShape(xcb_window_t window) {
    return shape(window, XCB_SHAPE_SK_BOUNDING);
}

// Read from the root window, so it is the colour on the screen at that point, whichever window
// drew it. A failed read gives an invalid colour.
QColor SecondClient::pixel(QPoint at) {
    const auto reply =
        own(xcb_get_image_reply(connection_,
                                xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_,
                                              static_cast<int16_t>(at.x()), static_cast<int16_t>(at.y()), 1, 1, ~0u),
                                nullptr));
    if (!reply || xcb_get_image_data_length(reply.get()) < 4) {
        return {};
    }
    // A 24-bit screen keeps a pixel as blue, green, red and a spare byte.
    const uint8_t* data = xcb_get_image_data(reply.get());
    return QColor(data[2], data[1], data[0]);
}

QImage SecondClient::picture(const QRect& area) {
    auto reply = own(
        xcb_get_image_reply(connection_,
                            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, static_cast<int16_t>(area.x()),
                                          static_cast<int16_t>(area.y()), static_cast<uint16_t>(area.width()),
                                          static_cast<uint16_t>(area.height()), ~0u),
                            nullptr));
    // The image below is built over the reply's bytes, so a reply shorter than four bytes a pixel
    // must not get that far: 10x10 needs 400. The copy is needed because the reply is freed on
    // return.
    if (!reply || xcb_get_image_data_length(reply.get()) < area.width() * area.height() * 4) {
        return {};
    }
    // The same layout in 32 bits a pixel, copied out of the reply.
    return QImage(xcb_get_image_data(reply.get()), area.width(), area.height(), QImage::Format_RGB32).copy();
}

// Owning this selection is how a compositing manager announces itself for screen 0; nothing is
// composited here. The owner window is never mapped and lasts as long as the connection. The final
// query makes sure the server has handled the claim before this returns.
void SecondClient::claimCompositing() {
    const xcb_window_t owner = xcb_generate_id(connection_);
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, owner, root_, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_set_selection_owner(connection_, owner, atom("_NET_WM_CM_S0"), XCB_CURRENT_TIME);
    own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

void SecondClient::moveTo(QPoint at) {
    xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, static_cast<int16_t>(at.x()),
                        static_cast<int16_t>(at.y()), 0);
    xcb_flush(connection_);
}

// Acts wherever the pointer is, so moveTo() comes first. The button stays down until release() is
// called with the same number.
void SecondClient::press(std::uint8_t button) {
    xcb_test_fake_input(connection_, XCB_BUTTON_PRESS, button, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(connection_);
}

void SecondClient::release(std::uint8_t button) {
    xcb_test_fake_input(connection_, XCB_BUTTON_RELEASE, button, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(connection_);
}

// The server handles one client's requests in order, so no waiting is needed between the steps.
// The windows receive the click later, through their own event loops.
void SecondClient::click(QPoint at, std::uint8_t button) {
    moveTo(at);
    press(button);
    release(button);
}
