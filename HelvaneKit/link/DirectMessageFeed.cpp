#include "HelvaneKit/link/DirectMessageFeed.h"

#include <QCoro/QCoroSignal>

void DirectMessageFeed::add(DirectMessage message) {
    if (finished_) {
        return;
    }
    if (messages_.size() == capacity) {
        messages_.pop_front();
    }
    messages_.push_back(std::move(message));
    emit changed();
}

void DirectMessageFeed::finish() {
    if (finished_) {
        return;
    }
    finished_ = true;
    emit changed();
}

QCoro::Task<std::optional<DirectMessage>> DirectMessageFeed::next() {
    while (messages_.empty() && !finished_) {
        co_await qCoro(this, &DirectMessageFeed::changed);
    }
    if (messages_.empty()) {
        co_return std::nullopt;
    }
    DirectMessage message = std::move(messages_.front());
    messages_.pop_front();
    co_return message;
}
