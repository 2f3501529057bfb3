#pragma once

#include <QtGlobal>

#include <xcb/xcb.h>

namespace platform {

// The X modifier bits that Alt, Super and NumLock set on this server, read
// from its modifier mapping (a keyboard may put them on any of Mod1 to
// Mod5); 0 for one no key sets. Control, Shift and CapsLock (Lock) have
// fixed bits of their own.
struct X11ModifierMasks {
    quint16 alt = 0;
    quint16 super = 0;
    quint16 numLock = 0;

    static X11ModifierMasks read(xcb_connection_t* connection);
};

}  // namespace platform
