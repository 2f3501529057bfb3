/*
 * Drives SlideKeys through X11SlideDesktop against a second X client, so key presses pass through
 * the X server and are read back as events of the window they reached. A fake clock moves each
 * batch on, while round trips to the server make sure that requests have been handled before their
 * effect is checked. The tests activate a window before they start SlideKeys, because the target
 * is settled by then.
 */
#include "Cuewell/talks/Deck.h"
#include "Cuewell/talks/SlideKeys.h"
#include "Cuewell/talks/views/X11SlideDesktop.h"
#include "Platform/app/XcbRequests.h"
#include "Platform/input/KeyPositions.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Another program on the test's X server with two windows that take keys.
// It plays the window manager too: it names the active window on the root
// and gives it the keyboard focus, as a window manager does.
class SlideApp {
public:
    SlideApp() {
        connection_ = xcb_connect(nullptr, nullptr);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        root_ = screen->root;
        for (xcb_window_t& window : windows_) {
            window = xcb_generate_id(connection_);
            const uint32_t values[] = {screen->white_pixel, XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE};
            xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, root_, 0, 0, 300, 200, 0,
                              XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK,
                              values);
            // WM_CLASS holds two null-terminated strings, instance and then class. sizeof counts
            // both nulls, 7 + 10 = 17 bytes, where strlen would stop after the first string.
            static const char wmClass[] = "slides\0SlideShow";
            xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                                sizeof wmClass, wmClass);
            xcb_map_window(connection_, window);
        }
        // Until this round trip the requests may still be queued, and the program's own connection
        // could ask about windows the server doesn't have yet.
        sync();
    }
    ~SlideApp() { xcb_disconnect(connection_); }
    SlideApp(const SlideApp&) = delete;
    SlideApp& operator=(const SlideApp&) = delete;

    xcb_window_t window(int index) const { return windows_[index]; }

    void activate(xcb_window_t window) {
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, root_, atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 32,
                            1, &window);
        // The server refuses the focus to a window that isn't viewable, so the window has to be
        // mapped by now.
        xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
        sync();
    }

    // The keys that reached each window so far, "down 114" or "up 114".
    QStringList keysOf(xcb_window_t window) {
        // What the program sent has been handled once its own round trip
        // returns; this client's round trip then brings every event the
        // server made of it.
        xcb_connection_t* program = platform::xcb::connection();
        std::free(xcb_get_input_focus_reply(program, xcb_get_input_focus(program), nullptr));
        sync();
        // Draining files the events of both windows, so asking about one loses nothing of the
        // other. The lists are never cleared: each call returns the whole history.
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            // The top bit only marks events sent by another client's request; without it the type
            // compares cleanly.
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE) {
                const auto* key = reinterpret_cast<xcb_key_press_event_t*>(event);
                keys_[key->event].append((type == XCB_KEY_PRESS ? u"down %1"_s : u"up %1"_s).arg(key->detail));
            }
            std::free(event);
        }
        return keys_.value(window);
    }

private:
    xcb_atom_t atom(const char* name) {
        const auto reply = platform::xcb::own(
            xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, strlen(name), name), nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    // The server handles one connection's requests in order, so a reply to this small query means
    // all earlier ones are done. The reply itself is of no interest.
    void sync() { std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr)); }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_window_t windows_[2] = {};
    QHash<xcb_window_t, QStringList> keys_;
};

Deck plainDeck(int slides) {
    Deck deck;
    deck.slides.resize(slides);
    return deck;
}

// The log expected after count whole presses, a down and an up for each, so 2 gives four entries.
// The key code comes from the same platform table, which must know position 124.
QStringList pressesOfRight(int count) {
    const QString right = QString::number(*platform::keypositions::x11Keycode(124));
    QStringList keys;
    for (int i = 0; i < count; ++i) {
        keys << u"down "_s + right << u"up "_s + right;
    }
    return keys;
}

}  // namespace

TEST(SlideKeysDisplay, RightArrowPressesReachTheActiveSlidesWindowNinetyMillisecondsApart) {
    ASSERT_EQ(QGuiApplication::platformName(), u"xcb"_s);
    testsupport::FakeClock clock;
    SlideApp app;
    app.activate(app.window(0));
    X11SlideDesktop desktop;
    ASSERT_TRUE(desktop.allowed()) << "the test's X server has XTest";
    EXPECT_EQ(desktop.appName(app.window(0)), u"SlideShow"_s);
    SlideKeys keys(desktop);
    keys.start(plainDeck(8));
    ASSERT_EQ(keys.target(), app.window(0));

    keys.go(5, {});
    // Advancing by nothing runs what is already due: the first press comes without a 90 ms wait.
    clock.advance(std::chrono::milliseconds(0));
    EXPECT_EQ(app.keysOf(app.window(0)), pressesOfRight(1));
    for (int k = 2; k <= 5; ++k) {
        // For k = 3, four entries are still all there is after 89 ms, and the next millisecond
        // makes them six.
        clock.advance(std::chrono::milliseconds(89));
        EXPECT_EQ(app.keysOf(app.window(0)).size(), 2 * (k - 1)) << "press " << k << " is not early";
        clock.advance(std::chrono::milliseconds(1));
        EXPECT_EQ(app.keysOf(app.window(0)), pressesOfRight(k)) << "press " << k;
    }
    EXPECT_TRUE(app.keysOf(app.window(1)).isEmpty());
}

TEST(SlideKeysDisplay, OnceAnotherWindowIsActiveTheRestOfTheBatchReachesNoWindow) {
    testsupport::FakeClock clock;
    SlideApp app;
    app.activate(app.window(0));
    X11SlideDesktop desktop;
    SlideKeys keys(desktop);
    keys.start(plainDeck(8));
    keys.go(4, {});
    // The presses fall at 0 and 90 ms, so two of the four are out when the other window becomes
    // active.
    clock.advance(std::chrono::milliseconds(90));
    EXPECT_EQ(app.keysOf(app.window(0)), pressesOfRight(2));

    app.activate(app.window(1));
    // The two presses left would need only another 180 ms, so a full second would show them.
    clock.advance(std::chrono::seconds(1));
    EXPECT_EQ(app.keysOf(app.window(0)), pressesOfRight(2));
    EXPECT_TRUE(app.keysOf(app.window(1)).isEmpty());
}

TEST(SlideKeysDisplay, TheProgramsOwnActiveWindowIsNoTarget) {
    testsupport::FakeClock clock;
    QWindow own;
    own.resize(200, 100);
    own.show();
    // The window must be on the server and mapped before another client can give it the focus.
    ASSERT_TRUE(testsupport::runUntil([&] { return own.isExposed(); }));
    SlideApp app;
    app.activate(static_cast<xcb_window_t>(own.winId()));
    X11SlideDesktop desktop;
    EXPECT_TRUE(desktop.ours(static_cast<quint32>(own.winId())));
    EXPECT_FALSE(desktop.ours(app.window(0)));
    SlideKeys keys(desktop);
    keys.start(plainDeck(3));
    EXPECT_EQ(keys.target(), std::nullopt);
}
