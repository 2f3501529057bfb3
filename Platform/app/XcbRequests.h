#pragma once

#include <xcb/xcb.h>

#include <QByteArray>

#include <cstdlib>
#include <memory>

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
