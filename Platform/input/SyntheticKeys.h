#pragma once

#include <QtGlobal>

namespace platform {

// Key presses made as if typed on the keyboard, through the X server's test
// extension (XTest): they reach whatever window has the keyboard focus, so
// callers check the active window before each one. GUI thread only.
class SyntheticKeys {
public:
    // Whether presses can be made: the program runs on an X server that has
    // the test extension.
    static bool allowed();
    // The key of a virtual key code (KeyPositions' table; 124 is the right
    // arrow) going down and then up, without modifiers; false when it could
    // not be sent.
    static bool press(quint32 virtualKey);
};

}  // namespace platform
