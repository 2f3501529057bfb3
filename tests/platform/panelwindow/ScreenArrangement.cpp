/*
 * Builds xrandr command lines as plain argument lists and runs them against the X server the test
 * program is connected to. The builders change nothing themselves: rearranged() runs their
 * commands in order, then polls screens() until Qt reports the expected layout. The modes that
 * laptopOfSize() selects exist only after the commands of laptopAndExternal() have run.
 */
#include "ScreenArrangement.h"

#include "support/EventLoop.h"
#include "support/ServerProcess.h"

#include <QGuiApplication>
#include <QScreen>

namespace screenarrangement {

// Each mode is created, then added to the output, and only then can it be selected. The numbers
// are a pixel clock in MHz and the timings: 148.5 million / (2200 x 1125) gives 60 frames a
// second.
std::vector<Command> laptopAndExternal() {
    return {
        {"xrandr", "--newmode", "tavro-1920x1080", "148.5", "1920", "2008", "2052", "2200", "1080", "1084", "1089",
         "1125"},
        {"xrandr", "--addmode", "screen", "tavro-1920x1080"},
        {"xrandr", "--newmode", "tavro-800x600", "40", "800", "840", "968", "1056", "600", "601", "605", "628"},
        {"xrandr", "--addmode", "screen", "tavro-800x600"},
        {"xrandr", "--newmode", "tavro-1280x800", "83.5", "1280", "1352", "1480", "1680", "800", "803", "809", "831"},
        {"xrandr", "--addmode", "screen", "tavro-1280x800"},
        laptopOfSize("1920x1080"),
        {"xrandr", "--delmonitor", "eDP-1"},
        {"xrandr", "--fb", "3200x1080", "--output", "screen", "--primary"},
    };
}

// "800x600" selects "tavro-800x600". The framebuffer stays 3200 wide, which is 1920 + 1280, so the
// external display still fits beside a smaller mode.
Command laptopOfSize(const char* size) {
    return {"xrandr", "--fb", "3200x1080", "--output", "screen", "--mode", std::string("tavro-") + size};
}

Command laptopOff() {
    return {"xrandr", "--fb", "3200x1080", "--output", "screen", "--off"};
}

// For `external` this gives "1280/339x720/191+1920+0". The final "none" ties the monitor to no
// output.
Command externalAt(const QRect& place) {
    const QString geometry =
        QStringLiteral("%1/339x%2/191+%3+%4").arg(place.width()).arg(place.height()).arg(place.left()).arg(place.top());
    return {"xrandr", "--setmonitor", "HDMI-1", geometry.toStdString(), "none"};
}

Command externalGone() {
    return {"xrandr", "--delmonitor", "HDMI-1"};
}

Screens screens() {
    Screens found;
    const QList<QScreen*> all = QGuiApplication::screens();
    for (const QScreen* screen : all) {
        found.insert(screen->name(), screen->geometry());
    }
    return found;
}

// A failing command stops the run and leaves the earlier ones applied. The comparison is exact, so
// one screen too many also keeps it waiting until runUntil gives up.
bool rearranged(const std::vector<Command>& commands, const Screens& then) {
    for (const Command& command : commands) {
        if (!testsupport::runsToSuccess(command)) {
            return false;
        }
    }
    return testsupport::runUntil([&] { return screens() == then; });
}

}  // namespace screenarrangement
