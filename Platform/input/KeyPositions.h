#pragma once

#include <QtGlobal>

#include <optional>

namespace platform {

// The keyboard table: the virtual key codes a stored combination names
// (the ANSI letter, digit and punctuation block, Return, Tab, Space,
// Backspace, Escape, the arrows, Home, End, Page Up and Down, forward
// delete and F1 to F19) and the physical key each stands for, as the X
// server numbers it (the Linux input code plus 8). No other key can be
// named.
namespace keypositions {

std::optional<quint8> x11Keycode(quint32 virtualKey);
std::optional<quint32> virtualKey(quint8 x11Keycode);

// Every entry, for tests: virtual key code and X keycode.
struct Entry {
    quint32 virtualKey;
    quint8 x11Keycode;
};
const Entry* begin();
const Entry* end();

}  // namespace keypositions

}  // namespace platform
