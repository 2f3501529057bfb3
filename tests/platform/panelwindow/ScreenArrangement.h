#pragma once

#include <QMap>
#include <QRect>
#include <QString>

#include <string>
#include <vector>

// The monitors of the test's own two-monitor X server (see OwnDisplay)
// rearranged with xrandr, as a display settings tool does. Xvfb's one
// output stays at the origin, and a monitor given again under its name in
// one go keeps the place Qt knew it at: screens move here by being taken
// away and added again, and the output's mode resizes the screen it shows.
namespace screenarrangement {

using Command = std::vector<std::string>;
// The program's screens by name.
using Screens = QMap<QString, QRect>;

// The computer's own display at the left and the external one at its right,
// once `laptopAndExternal()` made them so.
inline const QRect laptop{0, 0, 1920, 1080};
inline const QRect external{1920, 0, 1280, 720};

// The computer's own display made the output's screen, whose mode can
// change (1920x1080, 1280x800 or 800x600), at the left of the external
// display, and the primary one.
std::vector<Command> laptopAndExternal();
// The output shown at that size, the X screen kept as wide as both.
Command laptopOfSize(const char* size);
// The output switched off: its screen goes.
Command laptopOff();
// The external display given at a place.
Command externalAt(const QRect& place);
Command externalGone();

// The screens as the program knows them now.
Screens screens();
// Runs the commands one after another and waits until the program's screens
// are those.
bool rearranged(const std::vector<Command>& commands, const Screens& then);

}  // namespace screenarrangement
