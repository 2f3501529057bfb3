/*
 * Watches the raw events Qt reads from the X server, counting errors and the changes of one marker
 * property. count() changes that property and runs the event loop until the filter sees it, which
 * puts a known point after the earlier requests.
 */
#include "QtXErrors.h"

#include "Platform/app/XcbRequests.h"
#include "support/EventLoop.h"

#include <QCoreApplication>

QtXErrors::QtXErrors(QWindow& window) : window_(window) {
    mark_ = platform::xcb::atom(platform::xcb::connection(), "TAVRO_TEST_MARK");
    QCoreApplication::instance()->installNativeEventFilter(this);
}

QtXErrors::~QtXErrors() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool QtXErrors::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const auto type = static_cast<std::uint8_t>(event->response_type & 0x7F);
    // In the X protocol a response type of 0 is an error, not an event.
    if (type == 0) {
        ++errors_;
    } else if (type == XCB_PROPERTY_NOTIFY) {
        const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (change->atom == mark_ && change->window == static_cast<xcb_window_t>(window_.winId())) {
            ++marksSeen_;
        }
    }
    // False in each case, so Qt still handles the event itself.
    return false;
}

int QtXErrors::count() {
    // A property change of no bytes on the window, which Qt reads as an
    // event after the errors of every earlier request.
    xcb_connection_t* c = platform::xcb::connection();
    const int seen = marksSeen_;
    xcb_change_property(c, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(window_.winId()), mark_, XCB_ATOM_STRING, 8,
                        0, nullptr);
    xcb_flush(c);
    // The total since construction, not since the last call; compare two calls to judge one step.
    return testsupport::runUntil([&] { return marksSeen_ > seen; }) ? errors_ : -1;
}
