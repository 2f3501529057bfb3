#pragma once

#include <xcb/xcb.h>

#include <QByteArray>

#include <cstdlib>
#include <memory>

// Small helpers for the X11 requests the program makes on Qt's own
// connection to the X server. GUI thread only.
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

}  // namespace platform::xcb
