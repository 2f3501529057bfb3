#pragma once

#include <xcb/xcb.h>

#include <QByteArray>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>

// Small helpers for the X11 requests the program makes, most of them on
// Qt's own connection to the X server and so on the GUI thread only; a
// connection of the program's own (OwnConnection, rootOfScreen) may serve
// any one thread.
namespace platform::xcb {

// Qt's connection, or none when the program does not run on X11.
xcb_connection_t* connection();

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

// Takes ownership of a reply the X library allocated.
template <typename Reply>
ReplyPointer<Reply> own(Reply* reply) {
    return ReplyPointer<Reply>(reply, &std::free);
}

// The atom of a name, asked of the server once per run.
xcb_atom_t atom(xcb_connection_t* c, const char* name);

xcb_window_t rootWindow(xcb_connection_t* c);

// The first 32-bit value of a window's property of that type; none when the
// window has no such property, or is gone.
std::optional<std::uint32_t> firstValueOf(xcb_connection_t* c, xcb_window_t window, const char* property,
                                          xcb_atom_t type);

// Whether the reply of a property read as a list of atoms holds `wanted`.
bool listsAtom(const xcb_get_property_reply_t* list, xcb_atom_t wanted);

// The window the window manager calls active (the root's
// _NET_ACTIVE_WINDOW); none when it names none.
xcb_window_t activeWindow(xcb_connection_t* c);

// A connection of the program's own to the X server (besides Qt's), for
// work on another thread or events Qt must not take; closed as it goes.
struct Disconnect {
    void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};
using OwnConnection = std::unique_ptr<xcb_connection_t, Disconnect>;

// The root window of screen `number` of a connection (the screen
// xcb_connect names), or none when the display has no such screen.
xcb_window_t rootOfScreen(xcb_connection_t* c, int number);

}  // namespace platform::xcb
