/*
 * Acts on an X server through a connection of its own, sending key events with XTest. The key
 * methods queue their events through fake() and then call sync(), so the server has handled them
 * by the time the call returns. Everything but connected() and connection() needs a connection
 * that succeeded, and focused() compares against the window openFocusedWindow() made.
 */
#include "support/KeyboardClient.h"

#include <xcb/xtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace testsupport {
namespace {

// xcb allocates replies with malloc and leaves freeing them to the caller. A null reply, which
// means the request failed, is held without a call to free.
template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> own(Reply* reply) {
    return std::unique_ptr<Reply, decltype(&std::free)>(reply, &std::free);
}

}  // namespace

KeyboardClient::KeyboardClient() {
    connection_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection_)) {
        // Even a failed connection is an object that must be released. The null pointer set next
        // keeps the destructor from doing it twice.
        xcb_disconnect(connection_);
        connection_ = nullptr;
        return;
    }
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
}

KeyboardClient::~KeyboardClient() {
    if (connection_) {
        xcb_disconnect(connection_);
    }
}

xcb_window_t KeyboardClient::openFocusedWindow() {
    window_ = xcb_generate_id(connection_);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    // The values must follow the order of the mask's bits, lowest first: the back pixel, then the
    // event mask.
    const uint32_t values[] = {screen->white_pixel, XCB_EVENT_MASK_KEY_PRESS};
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, root_, 0, 0, 200, 120, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK,
                      values);
    // X refuses the focus to a window that is not viewable, so mapping comes first.
    xcb_map_window(connection_, window_);
    sync();
    xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, window_, XCB_CURRENT_TIME);
    sync();
    return window_;
}

bool KeyboardClient::focused() const {
    const auto reply = own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    // Without the test for 0, a focus of none, also 0, would match before a window is opened.
    return reply && window_ != 0 && reply->focus == window_;
}

void KeyboardClient::fake(uint8_t type, xcb_keycode_t key) {
    // XTest reads the time as a delay, and XCB_CURRENT_TIME is 0, so the event comes at once.
    xcb_test_fake_input(connection_, type, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
}

void KeyboardClient::press(xcb_keycode_t key) {
    fake(XCB_KEY_PRESS, key);
    sync();
}

void KeyboardClient::release(xcb_keycode_t key) {
    fake(XCB_KEY_RELEASE, key);
    sync();
}

void KeyboardClient::chord(const QList<xcb_keycode_t>& modifiers, xcb_keycode_t key) {
    hold(modifiers, key, 0);
}

void KeyboardClient::hold(const QList<xcb_keycode_t>& modifiers, xcb_keycode_t key, int repeats) {
    for (const xcb_keycode_t modifier : modifiers) {
        fake(XCB_KEY_PRESS, modifier);
    }
    fake(XCB_KEY_PRESS, key);
    // No release comes between the presses: 3 repeats make four presses and one release.
    for (int i = 0; i < repeats; ++i) {
        fake(XCB_KEY_PRESS, key);
    }
    fake(XCB_KEY_RELEASE, key);
    // The modifiers go up after the key and in reverse: Control then Shift down, Shift then
    // Control up.
    for (auto it = modifiers.crbegin(); it != modifiers.crend(); ++it) {
        fake(XCB_KEY_RELEASE, *it);
    }
    sync();
}

void KeyboardClient::toggle(xcb_keycode_t lockKey) {
    chord({}, lockKey);
}

bool KeyboardClient::grab(xcb_keycode_t key, uint16_t modifiers) {
    const xcb_void_cookie_t cookie =
        xcb_grab_key_checked(connection_, 1, root_, modifiers, key, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    // Waits for the server's verdict, so no sync() is needed; the error, if there is one, is the
    // caller's to free.
    xcb_generic_error_t* error = xcb_request_check(connection_, cookie);
    const bool taken = error == nullptr;
    std::free(error);
    return taken;
}

void KeyboardClient::ungrab(xcb_keycode_t key, uint16_t modifiers) {
    xcb_ungrab_key(connection_, key, root_, modifiers);
    sync();
}

bool KeyboardClient::moveModifier(int from, int to) {
    const auto mapping =
        own(xcb_get_modifier_mapping_reply(connection_, xcb_get_modifier_mapping(connection_), nullptr));
    if (!mapping) {
        return false;
    }
    const int per = mapping->keycodes_per_modifier;
    const xcb_keycode_t* old = xcb_get_modifier_mapping_keycodes(mapping.get());
    // The mapping is 8 rows of `per` keycodes, with 0 for an empty slot. With 4 per row, moving 3
    // to 7 copies slots 12 to 15 over 28 to 31, replacing what was there. The two rows must
    // differ, or the row would end up empty.
    std::vector<xcb_keycode_t> keycodes(old, old + 8 * per);
    for (int slot = 0; slot < per; ++slot) {
        keycodes[static_cast<std::size_t>(to * per + slot)] = keycodes[static_cast<std::size_t>(from * per + slot)];
        keycodes[static_cast<std::size_t>(from * per + slot)] = 0;
    }
    const auto reply = own(xcb_set_modifier_mapping_reply(
        connection_, xcb_set_modifier_mapping(connection_, static_cast<uint8_t>(per), keycodes.data()), nullptr));
    return reply && reply->status == XCB_MAPPING_STATUS_SUCCESS;
}

void KeyboardClient::sync() const {
    // The server handles a connection's requests in order, so the reply to this one shows that the
    // earlier ones are done.
    own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

}  // namespace testsupport
