#pragma once

#include <xcb/xcb.h>

#include <QList>

#include <cstdint>

namespace testsupport {

// Another program on the test's X display with a keyboard: its own
// connection and window, keys pressed through the server's test extension
// (XTest) as a user presses them, and key grabs of its own.
class KeyboardClient {
public:
    // Keycodes of the server's evdev keymap (the Linux input code plus 8).
    static constexpr xcb_keycode_t control = 37;
    static constexpr xcb_keycode_t alt = 64;
    static constexpr xcb_keycode_t shift = 50;
    static constexpr xcb_keycode_t super = 133;
    static constexpr xcb_keycode_t capsLock = 66;
    static constexpr xcb_keycode_t numLock = 77;
    static constexpr xcb_keycode_t escape = 9;

    KeyboardClient();
    ~KeyboardClient();
    KeyboardClient(const KeyboardClient&) = delete;
    KeyboardClient& operator=(const KeyboardClient&) = delete;

    bool connected() const { return connection_ != nullptr; }
    xcb_connection_t* connection() const { return connection_; }

    // Maps a window of this client and gives it the keyboard.
    xcb_window_t openFocusedWindow();
    // Whether this client's window has the keyboard now.
    bool focused() const;

    void press(xcb_keycode_t key);
    void release(xcb_keycode_t key);
    // Holds the modifier keys, taps the key and lets them go.
    void chord(const QList<xcb_keycode_t>& modifiers, xcb_keycode_t key);
    // Presses the key, repeats its press `repeats` times as a held key
    // does, then lets it go, with the modifiers held throughout.
    void hold(const QList<xcb_keycode_t>& modifiers, xcb_keycode_t key, int repeats);
    // Taps a lock key (CapsLock, NumLock), switching its lock.
    void toggle(xcb_keycode_t lockKey);

    // Takes a combination on the root window for this client; false when
    // another client holds it.
    bool grab(xcb_keycode_t key, uint16_t modifiers);
    void ungrab(xcb_keycode_t key, uint16_t modifiers);
    // Moves the keys of one modifier (0 Shift ... 3 Mod1 ... 7 Mod5) to
    // another in the server's modifier mapping, leaving the first empty;
    // false when the server refused.
    bool moveModifier(int from, int to);

    // Returns once the server has handled every request sent so far.
    void sync() const;

private:
    void fake(uint8_t type, xcb_keycode_t key);

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_window_t window_ = 0;
};

}  // namespace testsupport
