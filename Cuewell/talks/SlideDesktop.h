#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// What the slide keys need of the desktop: the active window, whether it is
// one of the program's own, the name of its application, and Next pressed
// as if typed. The program's desktop asks the X server; tests hand in their
// own.
class SlideDesktop {
public:
    virtual ~SlideDesktop() = default;

    // None when no window is active.
    virtual std::optional<quint32> activeWindow() = 0;
    // A window of this program, or of a window that says it is of this
    // program's process.
    virtual bool ours(quint32 window) = 0;
    // The application's name for the log: its window class, else its
    // process's name; empty when neither is known.
    virtual QString appName(quint32 window) = 0;
    // Whether key presses can be made at all.
    virtual bool allowed() = 0;
    // One press of Next (the right arrow key) into the focused window.
    virtual void pressNext() = 0;
};
