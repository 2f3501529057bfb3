/*
 * Opens a second X connection, selects raw motion on its root window and turns what arrives there
 * into moved signals. open() makes the checks that can fail before it builds an object, so an
 * object exists only once the server has accepted the selection. read() runs once from the
 * constructor and then whenever the socket notifier fires; it empties the event queue and reports
 * a broken connection with lost.
 */
#include "Platform/desktop/PointerMotion.h"

#include "Platform/app/XcbRequests.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <xcb/xinput.h>

namespace platform {

namespace {

// Asks for raw motion of every master pointer, selected on the root
// window as XInput 2 requires; true when the server took it.
bool selectRawMotion(xcb_connection_t* c, xcb_window_t root) {
    // The request is a header followed directly by its mask words. The 1 in the header counts the
    // single 32-bit word behind it, so the two members must stay in this order.
    struct {
        xcb_input_event_mask_t head;
        uint32_t mask;
    } selection{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, XCB_INPUT_XI_EVENT_MASK_RAW_MOTION};
    const xcb_void_cookie_t cookie = xcb_input_xi_select_events_checked(c, root, 1, &selection.head);
    // Waits for the server's verdict on the checked request. The error belongs to the caller,
    // hence the free below.
    xcb_generic_error_t* error = xcb_request_check(c, cookie);
    if (error != nullptr) {
        std::free(error);
        return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<PointerMotion> PointerMotion::open() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return nullptr;
    }
    int screenNumber = 0;
    xcb::OwnConnection c(xcb_connect(nullptr, &screenNumber));
    if (xcb_connection_has_error(c.get()) != 0) {
        return nullptr;
    }
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c.get(), &xcb_input_id);
    if (extension == nullptr || extension->present == 0) {
        return nullptr;
    }
    // XInput 2 expects a client to announce its version before it makes other requests, so this
    // comes ahead of the selection.
    const auto version = xcb::own(xcb_input_xi_query_version_reply(
        c.get(), xcb_input_xi_query_version(c.get(), XCB_INPUT_MAJOR_VERSION, XCB_INPUT_MINOR_VERSION), nullptr));
    if (!version || version->major_version < 2) {
        return nullptr;
    }
    const xcb_window_t root = xcb::rootOfScreen(c.get(), screenNumber);
    if (root == XCB_NONE || !selectRawMotion(c.get(), root)) {
        return nullptr;
    }
    // The new object takes over the connection and disconnects it in its destructor. The extension
    // data belongs to the connection's own cache, so only the opcode is copied out and nothing is
    // freed.
    return std::unique_ptr<PointerMotion>(new PointerMotion(c.release(), extension->major_opcode));
}

PointerMotion::PointerMotion(xcb_connection_t* connection, quint8 opcode)
    : connection_(connection),
      opcode_(opcode),
      notifier_(std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection), QSocketNotifier::Read)) {
    connect(notifier_.get(), &QSocketNotifier::activated, this, &PointerMotion::read);
    // Events may have come in with the replies of the set-up.
    read();
}

PointerMotion::~PointerMotion() {
    // The notifier watches the connection's descriptor, so it has to go before xcb_disconnect
    // closes that descriptor.
    notifier_.reset();
    xcb_disconnect(connection_);
}

void PointerMotion::read() {
    bool motion = false;
    // Reads until the queue is empty: xcb may have taken several events off the socket at once,
    // and the notifier would not fire again for those already in memory.
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        if ((event->response_type & 0x7F) == XCB_GE_GENERIC) {
            const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event);
            // Extensions share the generic event type, so the opcode tells that the event is
            // XInput's before its event type is given a meaning.
            motion = motion || (generic->extension == opcode_ && generic->event_type == XCB_INPUT_RAW_MOTION);
        }
        std::free(event);
    }
    if (motion) {
        emit moved();
    }
    // A connection the server closed gives nothing more.
    if (xcb_connection_has_error(connection_) != 0) {
        // A closed socket stays readable, so a notifier left on would fire over and over.
        notifier_->setEnabled(false);
        emit lost();
    }
}

}  // namespace platform
