#pragma once

#include "support/XServer.h"

#include <string>

namespace testsupport {

// An X server (Xvfb) of this test program's own, started before the
// application object when TAVRO_OWN_DISPLAY is set: the program and its
// children open their windows there, so programs that open real windows run
// side by side without covering each other's. With TAVRO_OWN_DISPLAY set to
// "two-monitors" the server shows two monitors: the computer's own panel
// "eDP-1" (1920 × 1080 at 0, 0, primary) and an external "HDMI-1"
// (1280 × 720 at 1920, 0). The server is stopped when this goes.
class OwnDisplay {
public:
    OwnDisplay();

    // Empty when no display was asked for or the server started; else why
    // it did not.
    const std::string& failure() const { return failure_; }

private:
    XServer server_;
    std::string failure_;
};

}  // namespace testsupport
