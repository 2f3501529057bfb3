#include "HelvaneKit/link/DirectMessageFeed.h"

#include <QMetaObject>

#include <utility>

void DirectMessageFeed::add(DirectMessage message) {
    if (finished_) {
        return;
    }
    if (messages_.size() == capacity) {
        messages_.pop_front();
    }
    messages_.push_back(std::move(message));
    wakeReaders();
    emit changed();
}

void DirectMessageFeed::finish() {
    if (finished_) {
        return;
    }
    finished_ = true;
    wakeReaders();
    emit changed();
}

void DirectMessageFeed::wakeReaders() {
    for (const std::coroutine_handle<> reader : std::exchange(readers_, {})) {
        QMetaObject::invokeMethod(
            this, [reader] { reader.resume(); }, Qt::QueuedConnection);
    }
}

QCoro::Task<std::optional<DirectMessage>> DirectMessageFeed::next() {
    while (messages_.empty() && !finished_) {
        co_await Change{this};
    }
    if (messages_.empty()) {
        co_return std::nullopt;
    }
    DirectMessage message = std::move(messages_.front());
    messages_.pop_front();
    co_return message;
}
