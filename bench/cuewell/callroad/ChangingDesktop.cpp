/*
 * Repaints the root window of the default display at once and then on a timer while the event loop
 * turns; when the connection fails, it paints nothing and starts no timer.
 */
#include "ChangingDesktop.h"

#include <xcb/xcb.h>

#include <chrono>

ChangingDesktop::ChangingDesktop() : connection_(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(connection_)) {
        return;
    }
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    paint();
    QObject::connect(&timer_, &QTimer::timeout, [this] { paint(); });
    timer_.start(std::chrono::seconds(10));
}

ChangingDesktop::~ChangingDesktop() {
    xcb_disconnect(connection_);
}

void ChangingDesktop::paint() {
    constexpr int shades = 4;
    // Goes through 0x40, 0x70, 0xA0 and 0xD0, then starts again.
    const std::uint32_t grey = 0x40 + 0x30 * std::uint32_t(shade_++ % shades);
    const std::uint32_t pixel = (grey << 16) | (grey << 8) | grey;
    xcb_change_window_attributes(connection_, root_, XCB_CW_BACK_PIXEL, &pixel);
    // A new background shows only once the window is cleared; zero width and height mean all of
    // it.
    xcb_clear_area(connection_, 0, root_, 0, 0, 0, 0);
    xcb_flush(connection_);
}
