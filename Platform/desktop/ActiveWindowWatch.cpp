/*
 * Turns property changes on the root window into a signal for each newly active window. The
 * constructor selects the events, reads the window active at that moment as the starting point and
 * then installs the object as a native event filter. From there nativeEventFilter() compares the
 * window read at each change with the one last seen.
 */
#include "Platform/desktop/ActiveWindowWatch.h"

#include "Platform/app/XcbRequests.h"
#include "Platform/desktop/ActiveWindow.h"

#include <QCoreApplication>

namespace platform {

ActiveWindowWatch::ActiveWindowWatch(QObject* parent) : QObject(parent) {
    xcb_connection_t* c = xcb::connection();
    if (!c) {
        return;
    }
    root_ = xcb::rootWindow(c);
    activeAtom_ = xcb::atom(c, "_NET_ACTIVE_WINDOW");
    // The root's property changes join what this client already listens
    // for there, never replace it.
    const auto attributes = xcb::own(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, root_), nullptr));
    const quint32 mask = (attributes ? attributes->your_event_mask : 0) | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
    active_ = ActiveWindow::window();
    QCoreApplication::instance()->installNativeEventFilter(this);
}

ActiveWindowWatch::~ActiveWindowWatch() {
    // root_ stays 0 when the constructor found no X server, and then no filter was installed.
    if (root_ != 0 && QCoreApplication::instance()) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

bool ActiveWindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client; masking it off lets such events match as
    // well.
    if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) {
        return false;
    }
    const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    if (change->window != root_ || change->atom != activeAtom_) {
        return false;
    }
    const std::optional<quint32> window = ActiveWindow::window();
    if (window == active_) {
        return false;
    }
    // Stored even when no window is active, so going from one window to none and back to the same
    // one emits activated again.
    active_ = window;
    // No window active (the focus between windows) is no window coming
    // forward.
    if (window) {
        emit activated(*window, ActiveWindow::pid(*window));
    }
    // False leaves the event to Qt and the other filters.
    return false;
}

}  // namespace platform
