#include "support/OwnDisplay.h"

#include <cstdlib>
#include <cstring>

namespace testsupport {

namespace {

// Two monitors side by side on one X server: the computer's own panel
// ("eDP-1", the primary one, 1920 × 1080 at the left) and an external
// display ("HDMI-1", 1280 × 720 at its right), as RandR monitors over one
// wide screen. Qt's xcb platform makes a screen of each monitor, named as
// the monitor, and the window manager places windows by them too (the
// server's Xinerama answers with the monitors).
const char* const twoMonitorsScreen = "3200x1080x24";
const std::vector<std::vector<std::string>> twoMonitors = {
    {"xrandr", "--setmonitor", "*eDP-1", "1920/508x1080/286+0+0", "screen"},
    {"xrandr", "--setmonitor", "HDMI-1", "1280/339x720/191+1920+0", "none"},
};

}  // namespace

OwnDisplay::OwnDisplay() {
    const char* asked = std::getenv("TAVRO_OWN_DISPLAY");
    if (asked == nullptr) {
        return;
    }
    const bool twoScreens = std::strcmp(asked, "two-monitors") == 0;
    // The monitors made below stay as long as the server, which never
    // resets (see XServer).
    failure_ = server_.start(twoScreens ? twoMonitorsScreen : "1920x1080x24");
    if (!failure_.empty()) {
        return;
    }
    ::setenv("DISPLAY", server_.display().c_str(), 1);
    if (twoScreens) {
        for (const auto& monitor : twoMonitors) {
            if (!runsToSuccess(monitor)) {
                failure_ = "xrandr could not make the monitor " + monitor[2];
                return;
            }
        }
    }
}

}  // namespace testsupport
