/*
 * Answers questions about windows with X property requests made afresh on every call; nothing is
 * cached here, so an answer can be out of date soon after it is returned. Each function first
 * takes the connection from xcb::connection() and gives its empty answer when there is none.
 * fullScreen() builds on window(), while pid() and appClass() take whichever window id the caller
 * has.
 */
#include "Platform/desktop/ActiveWindow.h"

#include "Platform/app/XcbRequests.h"

#include <QByteArray>

namespace platform {

std::optional<quint32> ActiveWindow::window() {
    xcb_connection_t* c = xcb::connection();
    if (!c) {
        return std::nullopt;
    }
    const xcb_window_t window = xcb::activeWindow(c);
    if (window == XCB_WINDOW_NONE) {
        return std::nullopt;
    }
    return window;
}

std::optional<qint64> ActiveWindow::pid(quint32 window) {
    xcb_connection_t* c = xcb::connection();
    if (!c) {
        return std::nullopt;
    }
    const auto pid = xcb::firstValueOf(c, window, "_NET_WM_PID", XCB_ATOM_CARDINAL);
    // A process id of 0 counts as a missing one, so a caller that gets a value never gets 0.
    if (!pid || *pid == 0) {
        return std::nullopt;
    }
    return qint64(*pid);
}

QString ActiveWindow::appClass(quint32 window) {
    xcb_connection_t* c = xcb::connection();
    if (!c) {
        return {};
    }
    // WM_CLASS holds the instance and the class, each ending in a zero byte.
    const auto reply = xcb::own(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256), nullptr));
    // Format 8 means a row of bytes. A window without the property answers with format 0 and ends
    // here too.
    if (!reply || reply->format != 8) {
        return {};
    }
    const QByteArray value(static_cast<const char*>(xcb_get_property_value(reply.get())),
                           xcb_get_property_value_length(reply.get()));
    // The bytes "navigator\0Firefox\0" split into "navigator", "Firefox" and an empty last part,
    // so index 1 is the class. A value without a zero byte gives a single part and an empty
    // result.
    const QList<QByteArray> names = value.split('\0');
    return names.size() >= 2 ? QString::fromLocal8Bit(names.at(1)).trimmed() : QString();
}

bool ActiveWindow::fullScreen() {
    xcb_connection_t* c = xcb::connection();
    if (!c) {
        return false;
    }
    const auto active = window();
    if (!active) {
        return false;
    }
    const xcb_window_t window = *active;
    // A window has a handful of states; 32 is far more than any carries.
    const auto states = xcb::own(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, xcb::atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 32), nullptr));
    return xcb::listsAtom(states.get(), xcb::atom(c, "_NET_WM_STATE_FULLSCREEN"));
}

}  // namespace platform
