#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <xcb/xcb.h>

#include <cstdint>

// The window of another program on the test display, on a connection of its
// own, for the window manager to manage: it notes the keys it is sent and
// the offers of the keyboard (WM_TAKE_FOCUS) it receives.
class ProgramWindow {
public:
    // How the program takes the keyboard, by X11's conventions: set on it
    // (its WM_HINTS input field true), or only when it is offered with a
    // WM_TAKE_FOCUS message (input false, WM_TAKE_FOCUS in its WM_PROTOCOLS),
    // as older Java programs do, or set on it and then offered (input true
    // and WM_TAKE_FOCUS), when it moves the keyboard on to its text field.
    enum class Takes {
        focus,
        offers,
        focusThenOffers
    };

    ProgramWindow(const QString& title, QRect place, Takes takes = Takes::focus);
    ~ProgramWindow();
    ProgramWindow(const ProgramWindow&) = delete;
    ProgramWindow& operator=(const ProgramWindow&) = delete;

    bool connected() const { return connection_ != nullptr; }

    // Whether the X server sends the keys to the window now.
    bool focused() const;
    // Whether it sends them to the window's text field, a window inside it.
    bool fieldFocused() const;

    // Takes the keyboard at each offer, with the offer's time, as ICCCM
    // asks, or only notes the offers.
    void setTakesOffers(bool takes) { takesOffers_ = takes; }
    // Sets the keyboard on the window itself, with an X time.
    void takeKeyboard(std::uint32_t time);
    // The times of the offers received so far, oldest first.
    QList<std::uint32_t> offers();
    // For each of them, whether the keyboard had come to the window (the
    // server told it so) before the offer came.
    QList<bool> focusedAtOffers();
    // The keys pressed in the window so far, as X keycodes.
    QList<std::uint8_t> keys();

    // The program takes the window off the screen but keeps it (withdraws
    // it), or closes it.
    void unmap();
    void destroy();

private:
    xcb_atom_t atom(const char* name) const;
    void setKeyboard(xcb_window_t window, std::uint32_t time);
    // Reads the events that came, answering offers when asked to.
    void readEvents();
    void sync() const;

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t window_ = XCB_NONE;
    xcb_window_t field_ = XCB_NONE;
    Takes takes_;
    xcb_atom_t protocols_ = XCB_ATOM_NONE;
    xcb_atom_t takeFocus_ = XCB_ATOM_NONE;
    bool takesOffers_ = true;
    QList<std::uint32_t> offers_;
    // The keyboard is in the window, as the events read so far say.
    bool hasKeyboard_ = false;
    QList<bool> focusedAtOffers_;
    QList<std::uint8_t> keys_;
};
