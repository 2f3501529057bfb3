// Synthetic presses and the active window's facts on a real X server, with
// a second client that has the keyboard and plays the window manager.

#include "Platform/input/SyntheticKeys.h"
#include "Platform/app/XcbRequests.h"
#include "Platform/desktop/ActiveWindow.h"
#include "Platform/input/KeyPositions.h"
#include "support/KeyboardClient.h"

#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>

using namespace platform;
using testsupport::KeyboardClient;

namespace {

// The length counts items of the given format and not bytes: one window is 1 at format 32, while
// text at format 8 counts its characters. The closing sync makes sure the server has the property
// before the program asks for it over its own connection.
void setProperty(KeyboardClient& client, xcb_window_t window, const char* name, xcb_atom_t type, uint8_t format,
                 uint32_t length, const void* data) {
    xcb_connection_t* c = client.connection();
    const auto atom = xcb::own(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, strlen(name), name), nullptr));
    ASSERT_TRUE(atom);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom->atom, type, format, length, data);
    client.sync();
}

// The keycodes of the key presses that reached the client so far.
QList<int> pressesHeard(KeyboardClient& client) {
    // The program's requests are handled once its round trip returns; the
    // client's round trip then brings the events made of them.
    xcb_connection_t* program = xcb::connection();
    std::free(xcb_get_input_focus_reply(program, xcb_get_input_focus(program), nullptr));
    client.sync();
    QList<int> heard;
    while (xcb_generic_event_t* event = xcb_poll_for_event(client.connection())) {
        // The top bit only marks events another client sent by request, so it is masked off before
        // the type is compared. Releases and other events are dropped, and the queue is emptied,
        // so the next call hears only what came after this one.
        if ((event->response_type & 0x7f) == XCB_KEY_PRESS) {
            heard.append(reinterpret_cast<xcb_key_press_event_t*>(event)->detail);
        }
        std::free(event);
    }
    return heard;
}

}  // namespace

TEST(SyntheticKeys, TheRightArrowReachesTheFocusedWindowOfAnotherClient) {
    ASSERT_NE(xcb::connection(), nullptr) << "the tests need an X display";
    KeyboardClient client;
    ASSERT_TRUE(client.connected());
    client.openFocusedWindow();
    ASSERT_TRUE(client.focused());
    ASSERT_TRUE(SyntheticKeys::allowed());
    // 124 is the stored virtual key code; the client hears the X keycode that the keyboard table
    // gives for it, and exactly one press.
    ASSERT_TRUE(SyntheticKeys::press(124));
    EXPECT_EQ(pressesHeard(client), QList<int>{*keypositions::x11Keycode(124)});
    // The refusal alone isn't enough: the empty list below shows that no stray key was sent
    // either.
    EXPECT_FALSE(SyntheticKeys::press(0xFFFF)) << "a key outside the keyboard table";
    EXPECT_TRUE(pressesHeard(client).isEmpty());
}

TEST(SyntheticKeys, TheActiveWindowItsProcessAndItsClass) {
    KeyboardClient client;
    ASSERT_TRUE(client.connected());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(client.connection())).data->root;
    const xcb_window_t none = XCB_WINDOW_NONE;
    // The property exists but names window 0, as when nothing is active. That has to read as no
    // window and not as a window numbered 0.
    setProperty(client, root, "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW, 32, 1, &none);
    EXPECT_EQ(ActiveWindow::window(), std::nullopt);

    const xcb_window_t window = client.openFocusedWindow();
    // The new window has neither property yet, so the process is unknown and the class is empty.
    EXPECT_EQ(ActiveWindow::pid(window), std::nullopt);
    EXPECT_EQ(ActiveWindow::appClass(window), QString());
    setProperty(client, root, "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW, 32, 1, &window);
    const uint32_t pid = 4242;
    setProperty(client, window, "_NET_WM_PID", XCB_ATOM_CARDINAL, 32, 1, &pid);
    static const char wmClass[] = "impress\0libreoffice-impress";
    // WM_CLASS holds two strings, each ended by a zero byte: the instance and then the class.
    // sizeof counts all 28 bytes with both zeros, where strlen would stop after the 7 of
    // "impress". The class, the second string, is what appClass must return.
    setProperty(client, window, "WM_CLASS", XCB_ATOM_STRING, 8, sizeof wmClass, wmClass);
    EXPECT_EQ(ActiveWindow::window(), window);
    EXPECT_EQ(ActiveWindow::pid(window), 4242);
    EXPECT_EQ(ActiveWindow::appClass(window), QStringLiteral("libreoffice-impress"));
}
