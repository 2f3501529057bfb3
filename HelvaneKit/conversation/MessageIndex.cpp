/*
 * Keeps counts and newest rows in step with the message list by taking a row's old keys out,
 * putting its new ones in and passing the change on to three row trackers. The list must already
 * hold the change when these methods run, while the old keys must have been read before it.
 */
#include "HelvaneKit/conversation/MessageIndex.h"

MessageIndex::Keys MessageIndex::keysOf(const ConversationMessage& message) {
    return Keys{message.messageId, message.isHiddenNudge()};
}

void MessageIndex::appended(const Messages& messages) {
    countIn(keysOf(messages.constLast()));
    for (NewestRow* newest : {&newestAsked_, &newestSaid_, &newestQuestion_}) {
        newest->appended(messages);
    }
}

void MessageIndex::changed(const Messages& messages, qsizetype row, const Keys& before) {
    countOut(before);
    countIn(keysOf(messages.at(row)));
    for (NewestRow* newest : {&newestAsked_, &newestSaid_, &newestQuestion_}) {
        newest->changed(messages, row);
    }
}

void MessageIndex::removed(const Messages& messages, qsizetype row, const Keys& gone) {
    countOut(gone);
    for (NewestRow* newest : {&newestAsked_, &newestSaid_, &newestQuestion_}) {
        newest->removed(messages, row);
    }
}

void MessageIndex::countIn(const Keys& keys) {
    hiddenNudges_ += keys.hiddenNudge ? 1 : 0;
    if (keys.messageId) {
        ++messageIds_[*keys.messageId];
    }
}

void MessageIndex::countOut(const Keys& keys) {
    hiddenNudges_ -= keys.hiddenNudge ? 1 : 0;
    if (!keys.messageId) {
        return;
    }
    // An id carried by two turns goes from 2 to 1 and stays; at 0 the entry is erased, because
    // holds() only asks whether the key exists.
    if (const auto count = messageIds_.find(*keys.messageId); count != messageIds_.end() && --count.value() == 0) {
        messageIds_.erase(count);
    }
}
