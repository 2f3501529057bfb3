#pragma once

#include "support/ServerProcess.h"

#include <string>

namespace testsupport {

// An X server (Xvfb) a test program starts for itself on the first free
// display. It does not reset when its last client goes: a reset drops what
// the server was given (the monitors made with xrandr), and a client that
// comes while it resets may be refused. The server is stopped when this
// goes.
class XServer {
public:
    // Starts the server with one screen of `screen` ("1920x1080x24") and
    // waits until it answers on the display it reports. Empty when it does,
    // else why not, with what the server said.
    std::string start(const std::string& screen);
    // The display it answers on (":12"), once started.
    const std::string& display() const { return display_; }
    // What the server wrote on its output and errors so far.
    std::string said() const { return server_.said(); }
    // Ends the server at once, as a crash or a killed session would.
    void kill();

private:
    ServerProcess server_;
    std::string display_;
};

}  // namespace testsupport
