#pragma once

#include "HelvaneKit/conversation/ConversationMessage.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// Hand-made conversation turns for the home rules, each created a number of
// minutes after a fixed start.
namespace hometurns {

inline const QDateTime start = QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC);

inline QDateTime at(qint64 minutes) {
    return start.addSecs(minutes * 60);
}

inline ConversationMessage turn(const QString& id, ConversationMessage::Author author, const QString& text,
                                qint64 minute, MessageDelivery delivery = MessageDelivery::completed) {
    return ConversationMessage::make(id, author, text, ProjectScope::autoScope(), delivery, at(minute));
}

// A question the user typed.
inline ConversationMessage question(const QString& id, qint64 minute,
                                    MessageDelivery delivery = MessageDelivery::completed) {
    return turn(id, ConversationMessage::Author::user, QStringLiteral("What changed in ") + id + u'?', minute,
                delivery);
}

// A system note: a platform note carried as a user turn.
inline ConversationMessage note(const QString& id, qint64 minute, MessageDelivery delivery = MessageDelivery::working) {
    return turn(id, ConversationMessage::Author::user, QStringLiteral("[Helvane · sync] ") + id, minute, delivery);
}

inline ConversationMessage nudge(const QString& id, qint64 minute) {
    return turn(id, ConversationMessage::Author::user, QStringLiteral("[Helvane · first hello] hi"), minute);
}

// An assistant reply naming the turn it answers, or none.
inline ConversationMessage reply(const QString& id, qint64 minute, std::optional<QString> replyTo = std::nullopt,
                                 MessageDelivery delivery = MessageDelivery::completed) {
    ConversationMessage made =
        turn(id, ConversationMessage::Author::assistant, QStringLiteral("Answer ") + id, minute, delivery);
    made.replyTo = std::move(replyTo);
    return made;
}

// A platform notice: an assistant turn of the platform that answers nothing.
inline ConversationMessage notice(const QString& id, qint64 minute) {
    ConversationMessage made = reply(id, minute);
    made.adapter = QStringLiteral("helvane");
    return made;
}

inline QString idOf(const std::optional<ConversationMessage>& turn) {
    return turn ? turn->clientRequestId : QString();
}

}  // namespace hometurns
