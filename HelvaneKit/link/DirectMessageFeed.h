#pragma once

#include "HelvaneKit/link/DirectMessage.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <coroutine>
#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

// The queue between the device link and one subscriber of its direct
// messages: the link adds what it opened, the subscriber takes one message
// at a time. At most the newest 256 wait; the oldest is dropped to make
// room, so a subscriber that stops reading never holds the link up.
class DirectMessageFeed : public QObject {
    Q_OBJECT
public:
    static constexpr std::size_t capacity = 256;

    // Adds a message; nothing once the feed has ended.
    void add(DirectMessage message);
    // No more messages come; those waiting can still be taken.
    void finish();

    // The next message, waiting for one; none once the feed has ended and
    // every message before its end was taken.
    QCoro::Task<std::optional<DirectMessage>> next();
    bool hasEnded() const { return finished_ && messages_.empty(); }
    std::size_t waiting() const { return messages_.size(); }

signals:
    // A message came, or the feed ended.
    void changed();

private:
    // A reader waiting for the next change. Each waiter is resumed once,
    // from the event loop, and only while the feed lives: two changes in a
    // row never resume a reader twice.
    struct Change {
        DirectMessageFeed* feed;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> reader) { feed->readers_.push_back(reader); }
        void await_resume() const noexcept {}
    };
    void wakeReaders();

    std::deque<DirectMessage> messages_;
    bool finished_ = false;
    std::vector<std::coroutine_handle<>> readers_;
};
