#pragma once

#include <QByteArray>
#include <QPoint>

#include <xcb/xcb.h>

#include <atomic>
#include <thread>

// The dragging side of a drag and drop between programs (the XDND protocol)
// as a file manager speaks it: it offers one type of data, tells the target
// where the drag is and drops it. It answers the target's requests for the
// data on a thread of its own, because the target asks while it waits.
class XdndSource {
public:
    XdndSource(const QByteArray& type, const QByteArray& data);
    ~XdndSource();
    XdndSource(const XdndSource&) = delete;
    XdndSource& operator=(const XdndSource&) = delete;

    bool connected() const { return connection_ != nullptr; }

    void enter(xcb_window_t target);
    void moveTo(xcb_window_t target, QPoint rootPosition);
    void leave(xcb_window_t target);
    void drop(xcb_window_t target);

    // The target's answers so far.
    int statuses() const { return statuses_; }
    bool accepted() const { return accepted_; }
    bool finished() const { return finished_; }
    int dataRequests() const { return dataRequests_; }

private:
    void send(xcb_window_t target, const char* message, const std::uint32_t (&data)[5]);
    xcb_atom_t atom(const char* name);
    void answer();

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t window_ = 0;
    xcb_atom_t type_ = 0;
    QByteArray data_;
    std::atomic<int> statuses_{0};
    std::atomic<bool> accepted_{false};
    std::atomic<bool> finished_{false};
    std::atomic<int> dataRequests_{0};
    std::atomic<bool> stopping_{false};
    std::thread answering_;
};
