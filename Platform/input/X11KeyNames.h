#pragma once

#include <QString>

#include <xcb/xcb.h>

namespace platform::x11keynames {

// What the key shows at the base level of the keyboard's current layout
// (lower case as printed: "p", "ö", ";"), or the name of its symbol when it
// shows no character ("Escape", "BackSpace"); empty when the key has no
// symbol there. Asks the X server for the keymap each time.
QString baseSymbol(xcb_connection_t* connection, xcb_keycode_t keycode);

}  // namespace platform::x11keynames
