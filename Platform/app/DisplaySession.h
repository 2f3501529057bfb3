#pragma once

#include <QString>

#include <functional>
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

    // When the X server goes away under the running program (the session
    // ends, a virtual display is stopped), Qt ends the process with exit()
    // from inside its event loop: the static destructors then run while the
    // render, audio and agent threads still work, and the program crashes.
    // Without a display nothing can be shown or asked any more, so from this
    // call on such an end is made at once instead: a line in the log (and on
    // the terminal), `lastWork` (what must not be lost, such as settings
    // not yet in their file), then the process exits with code 1 without
    // running those destructors. Call it after the log's own message
    // handler is in place.
    static void quitWhenDisplayGoes(std::function<void()> lastWork);
};

}  // namespace platform
