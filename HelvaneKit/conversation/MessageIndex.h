#pragma once

#include "HelvaneKit/conversation/ConversationMessage.h"
#include "HelvaneKit/conversation/NewestRow.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// What the conversation store's readers ask of all its messages on every
// change, kept with the rows as they are appended, changed and removed so
// that no answer walks the whole conversation: the newest turns of a kind,
// how many turns are hidden nudges and which server ids the turns carry.
class MessageIndex {
public:
    using Messages = QList<ConversationMessage>;

    // What a change of a row may take away from the index, read before it.
    struct Keys {
        std::optional<QString> messageId;
        bool hiddenNudge = false;
    };
    static Keys keysOf(const ConversationMessage& message);

    // The row of the newest turn that is not the AI's, -1 with none.
    qsizetype newestAsked() const { return newestAsked_.row(); }
    // The row of the newest user turn that is shown (not a hidden nudge),
    // and of the newest of those that is the user's own question (not a
    // system note); -1 with none.
    qsizetype newestSaid() const { return newestSaid_.row(); }
    qsizetype newestQuestion() const { return newestQuestion_.row(); }
    qsizetype hiddenNudges() const { return hiddenNudges_; }
    // A turn carries this server id.
    bool holds(const QString& messageId) const { return messageIds_.contains(messageId); }

    void appended(const Messages& messages);
    void changed(const Messages& messages, qsizetype row, const Keys& before);
    void removed(const Messages& messages, qsizetype row, const Keys& gone);

private:
    void countIn(const Keys& keys);
    void countOut(const Keys& keys);

    NewestRow newestAsked_{
        [](const ConversationMessage& turn) { return turn.author != ConversationMessage::Author::assistant; }};
    NewestRow newestSaid_{[](const ConversationMessage& turn) {
        return turn.author == ConversationMessage::Author::user && !turn.isHiddenNudge();
    }};
    NewestRow newestQuestion_{[](const ConversationMessage& turn) {
        return turn.author == ConversationMessage::Author::user && !turn.isHiddenNudge() && !turn.isSystemNote();
    }};
    qsizetype hiddenNudges_ = 0;
    // How many turns carry each server id: a peer may send one twice.
    QHash<QString, qsizetype> messageIds_;
};
