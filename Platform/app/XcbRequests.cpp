/*
 * Wraps the request-and-reply pairs of xcb so that callers get plain values, with replies freed by
 * `own`. Property reads turn their names into atoms through `atom`, which remembers its answers in
 * a table without a lock. A failed request shows up as an empty optional, false or a none value
 * and raises no error.
 */
#include "Platform/app/XcbRequests.h"

#include <QGuiApplication>
#include <QHash>

#include <algorithm>

namespace platform::xcb {

xcb_connection_t* connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    // One connection, used on the GUI thread only.
    static QHash<QByteArray, xcb_atom_t> known;
    const QByteArray key(name);
    if (const auto found = known.constFind(key); found != known.constEnd()) {
        return found.value();
    }
    const auto reply =
        own(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(key.size()), name), nullptr));
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    known.insert(key, value);
    return value;
}

xcb_window_t rootWindow(xcb_connection_t* c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

std::optional<std::uint32_t> firstValueOf(xcb_connection_t* c, xcb_window_t window, const char* property,
                                          xcb_atom_t type) {
    const auto reply =
        own(xcb_get_property_reply(c, xcb_get_property(c, 0, window, atom(c, property), type, 0, 1), nullptr));
    // The request asks for one 32-bit unit, so a usable reply holds at least 4 bytes; a missing
    // property comes back with format 0 and stops here.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) {
        return std::nullopt;
    }
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
}

bool listsAtom(const xcb_get_property_reply_t* list, xcb_atom_t wanted) {
    if (!list || list->format != 32) {
        return false;
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(list));
    // The length is in bytes: 12 bytes are 3 atoms.
    const int count = xcb_get_property_value_length(list) / 4;
    return std::find(atoms, atoms + count, wanted) != atoms + count;
}

xcb_window_t activeWindow(xcb_connection_t* c) {
    return firstValueOf(c, rootWindow(c), "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW).value_or(XCB_WINDOW_NONE);
}

xcb_window_t rootOfScreen(xcb_connection_t* c, int number) {
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    // Screens form a list that can only be stepped through: number 1 takes one step, and running
    // out leaves `rem` at 0.
    for (int skip = 0; skip < number && screens.rem > 0; ++skip) {
        xcb_screen_next(&screens);
    }
    return screens.rem > 0 ? screens.data->root : xcb_window_t(XCB_NONE);
}

}  // namespace platform::xcb
