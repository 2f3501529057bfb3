#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <xcb/xcb.h>

#include <utility>

class QWindow;

// The desktop the walk runs on: the test program's own X server with a
// window manager (Debian's openbox) managing it, the user's mouse and
// keyboard played through XTest (xdotool), and pictures of the whole screen.
namespace walk {

class Desktop {
public:
    Desktop();
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // Starts openbox and returns once it manages the screen; empty when it
    // does, else why not.
    QString startWindowManager();

    // Holds the window manager still, as a busy one is, and lets it go on:
    // what the X server tells it meanwhile waits for it, in order. False
    // when no window manager of the desktop's runs.
    bool pauseWindowManager();
    bool resumeWindowManager();

    // The whole screen as the user sees it.
    QImage picture() const;
    // Where the screen lies: at the origin, as large as its pictures.
    QRect screen() const;

    // A click of the left button at a point of the screen: the pointer goes
    // there first, and the button is pressed once a window takes the
    // pointer there (a panel lets the pointer through until it rests on it).
    void click(QPoint at) const;
    // The same with the right button, as for a context menu.
    void rightClick(QPoint at) const;
    // The left button pressed at a point and held, the pointer moved while
    // it is held, and the button let go: a press, hold and drag as a hand
    // makes it, each step as the test decides.
    void press(QPoint at) const;
    void moveTo(QPoint at) const;
    void release() const;
    // Types the text into the window that has the keyboard, as keys.
    void type(const QString& text) const;
    // Presses one key by its X name ("Return", "Tab", "ctrl+a").
    void key(const QString& name) const;
    // Presses a key and, right after it, clicks the left button at a point,
    // as a quick hand does: both reach the server before a program can
    // answer the key.
    void keyThenClick(const QString& name, QPoint at) const;
    // Holds a key down, or lets it go, by its X name.
    void keyDown(const QString& name) const;
    void keyUp(const QString& name) const;
    // Turns the mouse wheel one step, down the page or up, with the pointer
    // at a point.
    void scroll(QPoint at, bool down) const;

    // Drags with the left button from one point to another as a hand does:
    // presses there, waits until a drag has begun (a window owns the
    // drag-and-drop selection), moves over in a few steps and lets go.
    // False when no drag began.
    bool drag(QPoint from, QPoint to) const;

    // Where the window of that title lies on the screen, once the window
    // manager shows it; empty while none does.
    QRect windowPlace(const QString& title) const;
    // Where the windows lie that the window manager shows less than fully
    // opaque (_NET_WM_WINDOW_OPACITY): a compositing desktop draws them
    // faded, or not at all, where this one, without a compositor, draws
    // them whole.
    QList<QRect> fadedWindows() const;
    // Minimises the window of that title, as its title bar's button does,
    // and waits until it is off the screen; false when it never went.
    bool minimise(const QString& title) const;
    // Brings the window of that title back, as a click on it in a taskbar
    // does (the window manager is asked to make it the active window), and
    // waits until it is on the screen again; false when it never came.
    bool restore(const QString& title) const;

    // Opens a window of another application with that title, where asked,
    // and waits until the window manager makes it the active one.
    bool openOtherApp(const QString& title, QRect place = QRect(100, 300, 480, 320));

    // Starts `program`, the tests' file manager's window as far as a drag
    // goes, in `source` with the files, at a place of the screen, and gives
    // where its window shows once it does; empty when it never did.
    QRect showFiles(QProcess& source, const QString& program, const QStringList& paths, QPoint at) const;
    // Drags the files of a file window shown at `files` onto a point `to`
    // of the screen inside `window`, a window of this program, and gives
    // what the file window was told the drop did ("copy", "ignore"), or why
    // there was no drop. The file window waits for this program's answer to
    // each move before it sends the next, and this program answers from its
    // event loop: so the loop runs between the hand's steps until the window
    // has seen each one. A drop taken returns once the window has handled
    // it, so the file window may go then.
    QString dropFilesOnOwnWindow(QProcess& source, QRect files, QWindow& window, QPoint to) const;

    // The title of the window the window manager calls active
    // (_NET_ACTIVE_WINDOW); empty when none is.
    QString activeTitle() const;
    // The window the X server sends the keys to (its input focus): none,
    // 1 while they go to whichever window the pointer is in, or a window.
    xcb_window_t keyboardWindow() const;
    // The title of that window, or of the nearest of its parents that has
    // one; empty when the keys go to no window of a title.
    QString keyboardTitle() const;

private:
    void run(const QStringList& arguments) const;
    void stopWindowManager();
    // Moves the pointer there and waits until a window takes it.
    void pointAt(QPoint at) const;
    bool windowsGetMapped() const;
    // The windows the window manager manages (_NET_CLIENT_LIST).
    QList<xcb_window_t> managedWindows() const;
    // The managed window of that title; none when the window manager
    // manages no such window.
    xcb_window_t windowTitled(const QString& title) const;
    // Where a window lies on the screen; empty when it cannot be asked.
    QRect placeOf(xcb_window_t window) const;
    // Whether the window and all its parents are mapped.
    bool viewable(xcb_window_t window) const;

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    QProcess windowManager_;
};

// The desktop's window manager held still from its making until `goOn`, or
// the end of its scope.
class HeldWindowManager {
public:
    explicit HeldWindowManager(Desktop& desktop) : desktop_(desktop), held_(desktop.pauseWindowManager()) {}
    ~HeldWindowManager() { goOn(); }
    HeldWindowManager(const HeldWindowManager&) = delete;
    HeldWindowManager& operator=(const HeldWindowManager&) = delete;

    bool held() const { return held_; }
    // Lets it go on; false when it was not held.
    bool goOn() { return std::exchange(held_, false) && desktop_.resumeWindowManager(); }

private:
    Desktop& desktop_;
    bool held_;
};

// Whether something is drawn in the area of the picture: its pixels are not
// all of one colour (a text, a field's edge or a button on the background).
bool drawnIn(const QImage& picture, const QRect& area);

}  // namespace walk
