#include "Platform/input/KeyPositions.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace platform::keypositions {
namespace {

// The X server numbers a key by its Linux input code plus this.
constexpr quint8 x11Offset = 8;

// Virtual key code, Linux input code (linux/input-event-codes.h).
struct Position {
    quint32 virtualKey;
    quint8 inputCode;
};

constexpr Position positions[] = {
    // Letters.
    {0, 30},   // A
    {11, 48},  // B
    {8, 46},   // C
    {2, 32},   // D
    {14, 18},  // E
    {3, 33},   // F
    {5, 34},   // G
    {4, 35},   // H
    {34, 23},  // I
    {38, 36},  // J
    {40, 37},  // K
    {37, 38},  // L
    {46, 50},  // M
    {45, 49},  // N
    {31, 24},  // O
    {35, 25},  // P
    {12, 16},  // Q
    {15, 19},  // R
    {1, 31},   // S
    {17, 20},  // T
    {32, 22},  // U
    {9, 47},   // V
    {13, 17},  // W
    {7, 45},   // X
    {16, 21},  // Y
    {6, 44},   // Z
    // Digits.
    {29, 11},  // 0
    {18, 2},   // 1
    {19, 3},   // 2
    {20, 4},   // 3
    {21, 5},   // 4
    {23, 6},   // 5
    {22, 7},   // 6
    {26, 8},   // 7
    {28, 9},   // 8
    {25, 10},  // 9
    // Punctuation.
    {27, 12},  // minus
    {24, 13},  // equal
    {33, 26},  // left bracket
    {30, 27},  // right bracket
    {41, 39},  // semicolon
    {39, 40},  // quote
    {50, 41},  // grave
    {42, 43},  // backslash
    {43, 51},  // comma
    {47, 52},  // period
    {44, 53},  // slash
    // Named keys.
    {36, 28},    // Return
    {48, 15},    // Tab
    {49, 57},    // Space
    {51, 14},    // Backspace
    {53, 1},     // Escape
    {123, 105},  // left
    {124, 106},  // right
    {125, 108},  // down
    {126, 103},  // up
    {115, 102},  // Home
    {119, 107},  // End
    {116, 104},  // Page Up
    {121, 109},  // Page Down
    {117, 111},  // forward delete
    // Function keys.
    {122, 59},   // F1
    {120, 60},   // F2
    {99, 61},    // F3
    {118, 62},   // F4
    {96, 63},    // F5
    {97, 64},    // F6
    {98, 65},    // F7
    {100, 66},   // F8
    {101, 67},   // F9
    {109, 68},   // F10
    {103, 87},   // F11
    {111, 88},   // F12
    {105, 183},  // F13
    {107, 184},  // F14
    {113, 185},  // F15
    {106, 186},  // F16
    {64, 187},   // F17
    {79, 188},   // F18
    {80, 189},   // F19
};

constexpr auto entries = [] {
    std::array<Entry, std::size(positions)> all{};
    for (std::size_t i = 0; i < std::size(positions); ++i) {
        all[i] = {positions[i].virtualKey, static_cast<quint8>(positions[i].inputCode + x11Offset)};
    }
    return all;
}();

}  // namespace

std::optional<quint8> x11Keycode(quint32 virtualKey) {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [virtualKey](const Entry& entry) { return entry.virtualKey == virtualKey; });
    return found == entries.end() ? std::nullopt : std::optional<quint8>(found->x11Keycode);
}

std::optional<quint32> virtualKey(quint8 x11Keycode) {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [x11Keycode](const Entry& entry) { return entry.x11Keycode == x11Keycode; });
    return found == entries.end() ? std::nullopt : std::optional<quint32>(found->virtualKey);
}

const Entry* begin() {
    return entries.data();
}

const Entry* end() {
    return entries.data() + entries.size();
}

}  // namespace platform::keypositions
