#pragma once

#include <QWindow>

#include <cstdint>
#include <optional>

namespace platform {

// The keyboard for a panel that is never activated on its own. A panel
// window does not take the input focus (its X input hint is off), so a
// window manager never gives it the keyboard, not even for a click. Such a
// window may set the focus itself (the "globally active" input model of
// X11's conventions): at a press on one of its text fields it takes the
// keyboard from the window that has it, with the time of that press, and
// at a press elsewhere on the panel, or when it hides, it gives the
// keyboard back to that window through the window manager.
class PanelKeyboardFocus {
public:
    explicit PanelKeyboardFocus(QWindow& window);

    // X's "current time", for a change no press asked for.
    static constexpr std::uint32_t now = 0;

    // `pressTime`: the X server's time of the press that asks (a mouse
    // event's timestamp). Taken while the window manager has still to do a
    // give-back, the keyboard is asked of the window manager after it.
    void take(std::uint32_t pressTime);
    // The window the keyboard goes back to, or none when there was none to
    // give it to.
    std::optional<std::uint32_t> giveBack(std::uint32_t pressTime);

    // The keyboard went elsewhere (the user clicked another window): there
    // is nothing to give back any more.
    void lost();
    // The keyboard left the panel after it was taken while a give-back was
    // still to be done: that give-back, done late. Takes it again and says
    // so; false when the keyboard went elsewhere for another reason.
    bool takeAgain();

    // The panel has the keyboard, taken by `take`.
    bool holds() const { return held_; }
    // The X server gives the keyboard to the panel now. Qt tells a window
    // it lost the keyboard only once it reads the server's events, which
    // can be after the panel took the keyboard back.
    bool focused() const;
    // The panel has the keyboard and keeps it: no give-back it asked of the
    // window manager is still to take it away.
    bool keeps() const { return !returning_ && focused(); }

private:
    QWindow& window_;
    std::uint32_t previous_ = 0;
    bool held_ = false;
    // The keyboard was given back and the panel has not taken it since. The
    // window manager moves it with a time of its own, when it comes to it:
    // maybe after the press that takes it again, which that press's time
    // then cannot undo.
    bool returning_ = false;
    // Taken while a give-back was still to be done, which may yet take the
    // keyboard away.
    bool overtaken_ = false;
};

}  // namespace platform
