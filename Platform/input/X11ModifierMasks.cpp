#include "Platform/input/X11ModifierMasks.h"

#include "Platform/app/XcbRequests.h"

#include <algorithm>
#include <initializer_list>

namespace platform {
namespace {

// Key symbols (X11/keysymdef.h).
constexpr xcb_keysym_t numLockSymbol = 0xff7f;
constexpr xcb_keysym_t altLeft = 0xffe9;
constexpr xcb_keysym_t altRight = 0xffea;
constexpr xcb_keysym_t superLeft = 0xffeb;
constexpr xcb_keysym_t superRight = 0xffec;

// The first of Mod1 to Mod5 (bits 3 to 7 of the mask) set by a key that
// carries one of the symbols.
quint16 maskOf(const xcb_get_modifier_mapping_reply_t* modifiers, const xcb_get_keyboard_mapping_reply_t* keyboard,
               xcb_keycode_t firstKeycode, std::initializer_list<xcb_keysym_t> wanted) {
    const xcb_keycode_t* keycodes = xcb_get_modifier_mapping_keycodes(modifiers);
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(keyboard);
    const int symbolCount = xcb_get_keyboard_mapping_keysyms_length(keyboard);
    const int perKeycode = keyboard->keysyms_per_keycode;
    const int perModifier = modifiers->keycodes_per_modifier;
    for (int modifier = 3; modifier < 8; ++modifier) {
        for (int slot = 0; slot < perModifier; ++slot) {
            const xcb_keycode_t keycode = keycodes[modifier * perModifier + slot];
            if (keycode < firstKeycode) {
                continue;
            }
            const int start = (keycode - firstKeycode) * perKeycode;
            for (int level = 0; level < perKeycode && start + level < symbolCount; ++level) {
                if (std::find(wanted.begin(), wanted.end(), symbols[start + level]) != wanted.end()) {
                    return static_cast<quint16>(1u << modifier);
                }
            }
        }
    }
    return 0;
}

}  // namespace

X11ModifierMasks X11ModifierMasks::read(xcb_connection_t* connection) {
    if (connection == nullptr) {
        return {};
    }
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const auto keyboardCookie = xcb_get_keyboard_mapping(
        connection, setup->min_keycode, static_cast<uint8_t>(setup->max_keycode - setup->min_keycode + 1));
    const auto modifierCookie = xcb_get_modifier_mapping(connection);
    const auto keyboard = xcb::own(xcb_get_keyboard_mapping_reply(connection, keyboardCookie, nullptr));
    const auto modifiers = xcb::own(xcb_get_modifier_mapping_reply(connection, modifierCookie, nullptr));
    if (!keyboard || !modifiers) {
        return {};
    }
    X11ModifierMasks masks;
    masks.alt = maskOf(modifiers.get(), keyboard.get(), setup->min_keycode, {altLeft, altRight});
    masks.super = maskOf(modifiers.get(), keyboard.get(), setup->min_keycode, {superLeft, superRight});
    masks.numLock = maskOf(modifiers.get(), keyboard.get(), setup->min_keycode, {numLockSymbol});
    return masks;
}

}  // namespace platform
