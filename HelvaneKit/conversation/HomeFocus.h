#pragma once

#include "HelvaneKit/conversation/ConversationMessage.h"

#include <QDateTime>
#include <QList>

#include <optional>

// What the notch home shows: the user's latest question with its reply, and
// the latest platform news (a system note, or after a question also a
// platform notice) with the reply to a note. A snapshot: recomputing it
// after the conversation changed gives the new focus. A plain value, usable
// on any thread.
struct HomeFocus {
    std::optional<ConversationMessage> asked;
    // The reply to `asked`; with no user turn at all, the latest assistant
    // turn that is not a platform notice.
    std::optional<ConversationMessage> reply;
    std::optional<ConversationMessage> news;
    // The reply to a system note; none for a platform notice.
    std::optional<ConversationMessage> newsReply;

    // The focus of the shown turns (hidden nudges already left out), each
    // field kept only when its turn was created strictly after `since`.
    static HomeFocus of(const QList<ConversationMessage>& shown, const QDateTime& since);
    // The same, given the rows in `shown` of its newest user turn and of
    // the newest of those that is not a system note (-1 for none), as a
    // holder of the turns keeps them: the turns are then not walked for
    // them.
    struct Newest {
        qsizetype said = -1;
        qsizetype question = -1;
    };
    static HomeFocus of(const QList<ConversationMessage>& shown, const QDateTime& since, Newest newest);

    // The turn that owns the home: the question, else a system note.
    std::optional<ConversationMessage> owner() const;
    // The question still waits for its answer: it is neither completed nor
    // failed, younger than the answer window by the product's clock, and
    // its reply is missing or still streaming.
    bool askedInFlight() const;
    // The system note still waits for its reply; a note has no time limit.
    bool newsInFlight() const;

    bool operator==(const HomeFocus& other) const = default;
};
