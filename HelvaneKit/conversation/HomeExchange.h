#pragma once

#include "HelvaneKit/conversation/ConversationMessage.h"

#include <QDateTime>
#include <QList>

#include <chrono>
#include <optional>

// One earlier exchange of the notch home: a question and the reply it got.
// A plain value, usable on any thread.
struct HomeExchange {
    // Questions older than this before now are no longer earlier exchanges.
    static constexpr std::chrono::seconds recentWindow{10800};

    ConversationMessage asked;
    std::optional<ConversationMessage> reply;

    // The last `limit` questions of the shown turns (hidden nudges already
    // left out), oldest first, created strictly between `since` and
    // `before` and within the recent window before `now`, each with the
    // latest reply that answers it. System notes are never returned, but a
    // reply to a note attaches to the note and so never to an earlier
    // question. A negative limit, like a limit of 0, gives an empty list.
    static QList<HomeExchange> earlier(const QList<ConversationMessage>& shown, const QDateTime& before,
                                       const QDateTime& since, const QDateTime& now, qint64 limit);

    bool operator==(const HomeExchange& other) const = default;
};
