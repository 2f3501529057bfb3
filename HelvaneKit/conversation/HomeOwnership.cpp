/*
 * Decides by creation times and delivery states which user turn a moment, or the home, belongs to,
 * and whether a canvas may replace what is shown. `turn` and `homeTurn` go by list order and do
 * not sort, so their answers are the oldest and the latest only when the turns are passed oldest
 * first.
 */
#include "HelvaneKit/conversation/HomeOwnership.h"

#include "HelvaneKit/conversation/PresentationStore.h"

bool HomeOwnership::isUsers(const ConversationMessage& turn) {
    // The first-hello marker begins with the note marker, so this one test rules out nudges as
    // well as notes.
    return turn.author == ConversationMessage::Author::user && !turn.text.startsWith(ConversationMessage::notePrefix);
}

std::optional<ConversationMessage> HomeOwnership::turn(const QDateTime& at, const QList<ConversationMessage>& turns,
                                                       const QDateTime& now) {
    const qint64 window = std::chrono::milliseconds(PresentationStore::answerWindow).count();
    const ConversationMessage* latest = nullptr;
    for (const ConversationMessage& candidate : turns) {
        if (candidate.author != ConversationMessage::Author::user ||
            candidate.delivery == MessageDelivery::draftOutbox || candidate.createdAt > at) {
            continue;
        }
        const bool answered =
            candidate.delivery == MessageDelivery::completed || candidate.delivery == MessageDelivery::failed;
        // The first unanswered turn inside the answer window ends the search. An unanswered turn
        // past the window is treated like an answered one, so it cannot hold on to later moments.
        if (!answered && candidate.createdAt.msecsTo(now) < window) {
            return candidate;
        }
        latest = &candidate;
    }
    return latest != nullptr ? std::optional(*latest) : std::nullopt;
}

std::optional<ConversationMessage> HomeOwnership::homeTurn(const QList<ConversationMessage>& turns,
                                                           const QDateTime& since) {
    for (qsizetype row = turns.size() - 1; row >= 0; --row) {
        const ConversationMessage& candidate = turns.at(row);
        if (isUsers(candidate) && candidate.createdAt > since) {
            return candidate;
        }
    }
    return std::nullopt;
}

HomeOwnership::Admission HomeOwnership::admit(const CanvasView& canvas, const std::optional<ConversationMessage>& owner,
                                              const std::optional<ConversationMessage>& home,
                                              const std::optional<CanvasView>& onScreen) {
    // This comes before the ownership tests, so a canvas already on screen can update even after
    // the user has asked something newer.
    if (onScreen && onScreen->key() == canvas.key()) {
        return Admission::show;
    }
    if (!home) {
        return Admission::show;
    }
    if (!owner || !isUsers(*owner)) {
        return Admission::wait;
    }
    // Equal times show, which covers the usual case where the owner is the home's turn itself.
    return owner->createdAt >= home->createdAt ? Admission::show : Admission::wait;
}
