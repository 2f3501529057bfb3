#include "Platform/input/X11KeyNames.h"

#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <memory>

namespace platform::x11keynames {
namespace {

template <typename T, void (*Free)(T*)>
struct Freer {
    void operator()(T* object) const { Free(object); }
};
using Context = std::unique_ptr<xkb_context, Freer<xkb_context, xkb_context_unref>>;
using Keymap = std::unique_ptr<xkb_keymap, Freer<xkb_keymap, xkb_keymap_unref>>;
using State = std::unique_ptr<xkb_state, Freer<xkb_state, xkb_state_unref>>;

QString symbolText(xkb_keysym_t symbol) {
    const char32_t character = xkb_keysym_to_utf32(symbol);
    if (character != 0) {
        const QString text = QString::fromUcs4(&character, 1);
        if (text.at(0).isPrint()) {
            return text;
        }
    }
    char name[64] = {};
    if (xkb_keysym_get_name(symbol, name, sizeof name) <= 0) {
        return {};
    }
    return QString::fromLatin1(name);
}

}  // namespace

QString baseSymbol(xcb_connection_t* connection, xcb_keycode_t keycode) {
    if (connection == nullptr ||
        !xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                     XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr)) {
        return {};
    }
    const std::int32_t device = xkb_x11_get_core_keyboard_device_id(connection);
    const Context context(xkb_context_new(
        static_cast<xkb_context_flags>(XKB_CONTEXT_NO_DEFAULT_INCLUDES | XKB_CONTEXT_NO_ENVIRONMENT_NAMES)));
    if (device < 0 || !context) {
        return {};
    }
    const Keymap keymap(xkb_x11_keymap_new_from_device(context.get(), connection, device, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!keymap) {
        return {};
    }
    const State state(xkb_x11_state_new_from_device(keymap.get(), connection, device));
    if (!state) {
        return {};
    }
    // The layout in use now, at its first level: the key without Shift.
    const xkb_layout_index_t layout = xkb_state_key_get_layout(state.get(), keycode);
    if (layout == XKB_LAYOUT_INVALID) {
        return {};
    }
    const xkb_keysym_t* symbols = nullptr;
    const int count = xkb_keymap_key_get_syms_by_level(keymap.get(), keycode, layout, 0, &symbols);
    return count > 0 ? symbolText(symbols[0]) : QString();
}

}  // namespace platform::x11keynames
