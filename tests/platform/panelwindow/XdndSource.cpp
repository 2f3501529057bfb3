/*
 * Opens an X connection, takes the XdndSelection for a hidden window and starts a thread that
 * answers whatever reaches that window. The calling thread sends the drag messages through send(),
 * while answer() serves the data requests and records the target's replies in atomics, which is
 * all the two threads share once the thread is running. A drag calls enter(), then moveTo(), then
 * drop() or leave(). If the connection fails the constructor stops early, so callers must check
 * connected() before sending anything.
 */
#include "XdndSource.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr std::uint32_t protocolVersion = 5;

}  // namespace

XdndSource::XdndSource(const QByteArray& type, const QByteArray& data) : data_(data) {
    connection_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection_)) {
        // Even a failed connection is an object that must be released. The null left behind is
        // what connected() and the destructor test.
        xcb_disconnect(connection_);
        connection_ = nullptr;
        return;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    window_ = xcb_generate_id(connection_);
    // The window is never mapped. It exists to own the selection and to receive the target's
    // messages.
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, -10, -10, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    type_ = atom(type.constData());
    xcb_set_selection_owner(connection_, window_, atom("XdndSelection"), XCB_CURRENT_TIME);
    // The atoms the answering thread needs, interned before it starts.
    atom("TARGETS");
    atom("XdndStatus");
    atom("XdndFinished");
    xcb_flush(connection_);
    // Started last, because the thread reads type_, data_ and window_ without a lock. They must be
    // set by now and not change afterwards.
    answering_ = std::thread([this] { answer(); });
}

XdndSource::~XdndSource() {
    if (!connection_) {
        return;
    }
    // Set before the wake-up message: the thread tests the flag only after handling an event, so
    // the other order could let it go back to waiting and join() would hang.
    stopping_ = true;
    // Wakes the answering thread with a message to our own window.
    const std::uint32_t nothing[5] = {};
    send(window_, "XdndLeave", nothing);
    answering_.join();
    xcb_disconnect(connection_);
}

xcb_atom_t XdndSource::atom(const char* name) {
    const auto cookie = xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection_, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

void XdndSource::send(xcb_window_t target, const char* message, const std::uint32_t (&data)[5]) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = target;
    event.type = atom(message);
    std::memcpy(event.data.data32, data, sizeof(data));
    // With an empty event mask the server delivers the event to the client that created the target
    // window, whatever events that client selected.
    xcb_send_event(connection_, 0, target, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(connection_);
}

void XdndSource::enter(xcb_window_t target) {
    // The version sits in the top byte, so 5 becomes 0x05000000. The clear lowest bit says that
    // the three type slots hold the full list; only the first is used.
    send(target, "XdndEnter", {window_, protocolVersion << 24, type_, 0, 0});
}

void XdndSource::moveTo(xcb_window_t target, QPoint rootPosition) {
    // Packs x into the high and y into the low 16 bits: (300, 200) gives 300 * 65536 + 200 =
    // 19661000. The mask keeps the sign bits of a negative y out of x's half.
    const auto position = static_cast<std::uint32_t>((rootPosition.x() << 16) | (rootPosition.y() & 0xFFFF));
    send(target, "XdndPosition", {window_, 0, position, XCB_CURRENT_TIME, atom("XdndActionCopy")});
}

void XdndSource::leave(xcb_window_t target) {
    send(target, "XdndLeave", {window_, 0, 0, 0, 0});
}

void XdndSource::drop(xcb_window_t target) {
    send(target, "XdndDrop", {window_, 0, XCB_CURRENT_TIME, 0, 0});
}

void XdndSource::answer() {
    const xcb_atom_t targets = atom("TARGETS");
    const xcb_atom_t status = atom("XdndStatus");
    const xcb_atom_t finished = atom("XdndFinished");
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection_)) {
        // The top bit marks events that came through a send request, as the target's client
        // messages do. Left in, it would make them match no kind.
        const std::uint8_t kind = event->response_type & 0x7F;
        if (kind == XCB_SELECTION_REQUEST) {
            const auto* request = reinterpret_cast<xcb_selection_request_event_t*>(event);
            xcb_selection_notify_event_t reply{};
            reply.response_type = XCB_SELECTION_NOTIFY;
            reply.time = request->time;
            reply.requestor = request->requestor;
            reply.selection = request->selection;
            reply.target = request->target;
            reply.property = request->property;
            if (request->target == type_) {
                ++dataRequests_;
                xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, request->requestor, request->property, type_, 8,
                                    static_cast<std::uint32_t>(data_.size()), data_.constData());
            } else if (request->target == targets) {
                const xcb_atom_t offered[] = {targets, type_};
                xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, request->requestor, request->property,
                                    XCB_ATOM_ATOM, 32, 2, offered);
            } else {
                // An empty property tells the requestor that the conversion was refused.
                reply.property = XCB_NONE;
            }
            // Sent after the property is written, since the requestor reads the property as soon
            // as it is notified.
            xcb_send_event(connection_, 0, request->requestor, XCB_EVENT_MASK_NO_EVENT,
                           reinterpret_cast<const char*>(&reply));
            xcb_flush(connection_);
        } else if (kind == XCB_CLIENT_MESSAGE) {
            const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
            if (message->type == status) {
                // Stored before the count goes up, so a test that waits for statuses() to rise
                // then reads the answer belonging to that status or a later one.
                accepted_ = (message->data.data32[1] & 1) != 0;
                ++statuses_;
            } else if (message->type == finished) {
                finished_ = true;
            }
        }
        std::free(event);
        if (stopping_) {
            break;
        }
    }
}
