#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>

#include <xcb/xcb.h>

#include <cstdint>
#include <optional>

// Another program on the same X display: its own connection, its own
// windows, and the server's test extension to move the pointer and press
// buttons as a user would.
class SecondClient {
public:
    SecondClient();
    ~SecondClient();
    SecondClient(const SecondClient&) = delete;
    SecondClient& operator=(const SecondClient&) = delete;

    bool connected() const { return connection_ != nullptr; }
    xcb_connection_t* connection() const { return connection_; }
    xcb_window_t root() const { return root_; }
    xcb_atom_t atom(const char* name);

    // A mapped window that reports button presses.
    xcb_window_t openWindow(const QRect& area, bool overrideRedirect = false, const char* type = nullptr);
    // Whether a button press reached the window (reads the events so far).
    bool pressed(xcb_window_t window);
    // Forgets the presses seen so far.
    void forgetPresses();

    QList<xcb_atom_t> atoms(xcb_window_t window, const char* property);
    // Whether the window has the property, of whatever type.
    bool hasProperty(xcb_window_t window, const char* property);
    std::optional<std::uint32_t> cardinal(xcb_window_t window, const char* property);
    QList<std::uint32_t> cardinals(xcb_window_t window, const char* property);
    // Asks the window manager to maximise a window, as a taskbar does.
    void askToMaximise(xcb_window_t window);
    // Where a window lies on the screen with the frame the window manager
    // puts round it (its _NET_FRAME_EXTENTS).
    QRect framePlace(xcb_window_t window);
    // The WM_HINTS input field: whether the window takes the keyboard.
    std::optional<bool> takesInput(xcb_window_t window);
    QList<QRect> inputShape(xcb_window_t window);
    QList<QRect> boundingShape(xcb_window_t window);
    // The colour the screen shows at a point, read back from the server.
    QColor pixel(QPoint at);
    // What the screen shows in an area, read back from the server.
    QImage picture(const QRect& area);
    // Takes the first screen's compositing manager selection, as a
    // compositing manager starting would.
    void claimCompositing();

    void click(QPoint at, std::uint8_t button = 1);
    void moveTo(QPoint at);
    void press(std::uint8_t button);
    void release(std::uint8_t button);

private:
    void readEvents();
    QList<QRect> shape(xcb_window_t window, uint8_t kind);

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    QList<xcb_window_t> pressedWindows_;
};
