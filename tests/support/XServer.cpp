#include "support/XServer.h"

#include <xcb/xcb.h>

#include <csignal>
#include <thread>

namespace testsupport {
namespace {

using namespace std::chrono_literals;

// A busy machine may take seconds to bring a server up and let it answer.
constexpr std::chrono::seconds answersWithin{20};
constexpr std::chrono::milliseconds betweenTries{20};

// Whether a client can connect to the display now.
bool answers(const std::string& display) {
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool connected = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return connected;
}

}  // namespace

std::string XServer::start(const std::string& screen) {
    // Xvfb writes the number of the display it takes on file 3 once it
    // listens there.
    if (std::string failure =
            server_.start({"Xvfb", "-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"});
        !failure.empty()) {
        return failure;
    }
    const std::string number = server_.readLine();
    if (number.empty()) {
        return "Xvfb gave no display number; it said: " + server_.said();
    }
    display_ = ":" + number;
    // The server chose its number by the names other servers listen on, so
    // it is checked to answer there itself.
    const auto until = std::chrono::steady_clock::now() + answersWithin;
    while (!answers(display_)) {
        if (std::chrono::steady_clock::now() > until) {
            return "Xvfb took the display " + display_ + " but did not answer there within " +
                   std::to_string(answersWithin.count()) + " s; it said: " + server_.said();
        }
        std::this_thread::sleep_for(betweenTries);
    }
    return {};
}

void XServer::kill() {
    server_.stop(SIGKILL);
}

}  // namespace testsupport
