#pragma once

#include <QPoint>

namespace platform {

// The pointer moved as if by the mouse, through the X server's test
// extension (XTest): the server moves it and sends the motion every program
// would get from a hand on the mouse. Places are in the root window's
// pixels. GUI thread only.
class SyntheticPointer {
public:
    // False when the move could not be sent (no X server with the test
    // extension).
    static bool moveTo(QPoint at);
};

}  // namespace platform
