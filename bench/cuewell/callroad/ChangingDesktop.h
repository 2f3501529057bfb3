#pragma once

#include <QTimer>

#include <cstdint>

struct xcb_connection_t;

// A desktop behind the call that shows something and changes now and then,
// as a shared screen does: the root window of the display, painted another
// grey every few seconds over an X connection of its own, so the session's
// screen looks see a screen that changes and comes to rest.
class ChangingDesktop {
public:
    ChangingDesktop();
    ~ChangingDesktop();
    ChangingDesktop(const ChangingDesktop&) = delete;
    ChangingDesktop& operator=(const ChangingDesktop&) = delete;

private:
    void paint();

    xcb_connection_t* connection_ = nullptr;
    std::uint32_t root_ = 0;
    int shade_ = 0;
    QTimer timer_;
};
