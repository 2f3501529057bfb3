/*
 * Asks another process's window to close, as a window manager's close button does, by sending it a
 * WM_DELETE_WINDOW message over an X connection opened for this one call. The atoms are looked up
 * first, then the root's children are searched for windows whose process id and title both match.
 * What happens on the message is up to the program that owns the window.
 */
#include "WindowCloser.h"

#include "Platform/app/XcbRequests.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

using platform::xcb::own;

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const auto reply = own(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QByteArray property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name, xcb_atom_t type) {
    // The length is counted in 32-bit units, so at most 4096 bytes are read. A property that is
    // missing or of another type gives an empty array.
    const auto reply =
        own(xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, type, 0, 1024), nullptr));
    if (!reply) {
        return {};
    }
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

}  // namespace

bool closeWindowOf(qint64 pid, const QString& title) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        // xcb_connect doesn't return null on failure, and a connection in error still has to be
        // freed this way.
        xcb_disconnect(connection);
        return false;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t pidAtom = atom(connection, "_NET_WM_PID");
    const xcb_atom_t nameAtom = atom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(connection, "UTF8_STRING");
    const xcb_atom_t protocols = atom(connection, "WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = atom(connection, "WM_DELETE_WINDOW");
    bool closed = false;
    // Without a window manager, every top-level window is a child of the
    // root.
    const auto tree = own(xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr));
    if (tree) {
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            const QByteArray owner = property(connection, children[i], pidAtom, XCB_ATOM_CARDINAL);
            // The size is checked first, since an empty property has no four bytes to read as a
            // number.
            if (owner.size() != 4 || *reinterpret_cast<const quint32*>(owner.constData()) != quint32(pid) ||
                QString::fromUtf8(property(connection, children[i], nameAtom, utf8)) != title) {
                continue;
            }
            xcb_client_message_event_t event{};
            event.response_type = XCB_CLIENT_MESSAGE;
            event.format = 32;
            event.window = children[i];
            event.type = protocols;
            event.data.data32[0] = deleteWindow;
            event.data.data32[1] = XCB_CURRENT_TIME;
            xcb_send_event(connection, 0, children[i], XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
            // Tells that a message was sent, not that the window has gone. The search goes on, so
            // every match gets one.
            closed = true;
        }
    }
    // Requests wait in a buffer, and disconnecting without a flush could drop them.
    xcb_flush(connection);
    xcb_disconnect(connection);
    return closed;
}
