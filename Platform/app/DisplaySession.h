#pragma once

#include <QString>

#include <optional>

namespace platform {

// The program draws its panels on X11 (XWayland on a Wayland desktop). Qt
// aborts with a message about reinstalling when it finds no display; this
// asks first, so the user reads what is really missing.
class DisplaySession {
public:
    // What keeps the program from showing windows, or none when an X server
    // answers (or Qt was told to use another platform, as tests do).
    static std::optional<QString> problem();
};

}  // namespace platform
