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
// keyboard back to that window.
//
// The panel moves the keyboard both ways itself, with the X time of the
// input that asks, so the X server carries out its moves in the order they
// were asked and a later move of the user's (a click on another window)
// stands over an earlier one of the panel's. Asked of the window manager,
// a give-back would be done whenever the window manager comes to it, with a
// time of its own: after a click that took the keyboard again meanwhile,
// whose keys then went to the other window. The window manager learns of
// each move from the server and names the window active.
//
// The window it gives the keyboard back to may have gone meanwhile, or be
// off the screen, and a program of the globally active model takes the
// keyboard only when offered it, one of the locally active model when it
// is set on its window and offered too: the panel gives it to a window as
// that window takes it now, or to the window the window manager made
// active since, or else lets it go to the window under the pointer, and the
// window manager puts it where it would.
class PanelKeyboardFocus {
public:
    explicit PanelKeyboardFocus(QWindow& window);

    // X's "current time", for a change no input asked for.
    static constexpr std::uint32_t now = 0;
    // The keyboard went back to no window: the keys go to the window the
    // pointer is in, and the window manager makes active the window it
    // chooses.
    static constexpr std::uint32_t noWindow = 0;

    // `time`: the X server's time of the input that asks (a press's or a
    // key's timestamp), or now.
    void take(std::uint32_t time);
    // The window the keyboard goes back to (or is offered to), or noWindow
    // when no window could take it; nothing when the panel had no keyboard
    // to give back. Also for a panel the window manager gave the keyboard to
    // at a click after the panel gave it back.
    std::optional<std::uint32_t> giveBack(std::uint32_t time);

    // The keyboard went elsewhere (the user clicked another window): there
    // is nothing to give back any more.
    void lost();

    // The panel has the keyboard, taken by `take`.
    bool holds() const { return held_; }
    // The X server gives the keyboard to the panel now. Qt tells a window
    // it lost the keyboard only once it reads the server's events, which
    // can be after the panel took the keyboard back.
    bool focused() const;

private:
    // The time a move asked at `time` is made with: never earlier than the
    // panel's own last move, which the server would keep over it.
    std::uint32_t moveTime(std::uint32_t time) const;
    // Sets the X input focus; false when the server refused it (the window
    // went, or left the screen).
    bool focus(std::uint32_t window, std::uint32_t time);
    // Offers the keyboard to a window with a WM_TAKE_FOCUS message, having
    // set it on the window first when `setFirst`; false when it could not be
    // set or the message could not be sent.
    bool offer(std::uint32_t window, std::uint32_t time, bool setFirst);
    // Gives the keyboard to the window as it takes it; false when it cannot
    // take it now.
    bool handTo(std::uint32_t window, std::uint32_t time);

    QWindow& window_;
    std::uint32_t previous_ = 0;
    bool held_ = false;
    // The time of the panel's last move of the keyboard that had one.
    std::optional<std::uint32_t> lastMove_;
};

}  // namespace platform
