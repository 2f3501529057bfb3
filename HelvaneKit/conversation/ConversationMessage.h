#pragma once

#include "HelvaneKit/conversation/MessageDelivery.h"
#include "HelvaneKit/conversation/ProjectScope.h"
#include "HelvaneKit/conversation/TurnTokenUsage.h"
#include "HelvaneKit/following/ProviderKind.h"
#include "HelvaneKit/results/ResultRef.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One turn of the platform conversation. Its identity in a list is
// `clientRequestId`. A system note is a platform note carried as a user turn
// that starts with "[Helvane · "; a hidden nudge starts with the first-hello
// marker and is kept in the conversation but never shown.
struct ConversationMessage {
    enum class Author {
        user,
        assistant
    };

    // The hidden first-hello marker.
    static const QString helloPrefix;
    // The marker that starts a system note.
    static const QString notePrefix;

    QString clientRequestId;
    std::optional<QString> messageId;
    std::optional<qint64> eventSeq;
    Author author = Author::user;
    QString text;
    ProjectScope scope;
    MessageDelivery delivery = MessageDelivery::draftOutbox;
    QDateTime createdAt;
    QList<ResultRef> resultRefs;
    std::optional<ProviderKind> provider;
    std::optional<QString> adapter;
    std::optional<QString> providerSession;
    bool spoken = false;
    QStringList fileRefs;
    std::optional<TurnTokenUsage> tokenUsage;
    QStringList steps;
    std::optional<QString> replyTo;

    // A turn with the seven fields that have no default.
    static ConversationMessage make(QString clientRequestId, Author author, QString text, ProjectScope scope,
                                    MessageDelivery delivery, QDateTime createdAt);

    bool isHiddenNudge() const;
    bool isSystemNote() const;
    // The note's body: at most three of its non-empty lines, leaving out
    // those that start with "Pick up the work", joined with " · ".
    QString systemNoteLine() const;
    // An assistant turn from the platform itself that answers nothing.
    bool isHelvaneNotice() const;
    // This is an assistant turn replying to the other turn, by its client
    // request identifier or its server message identifier.
    bool answers(const ConversationMessage& other) const;

    bool operator==(const ConversationMessage& other) const = default;
};

size_t qHash(const ConversationMessage& message, size_t seed = 0);
