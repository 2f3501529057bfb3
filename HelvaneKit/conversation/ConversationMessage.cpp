/*
 * Builds conversation turns and sorts them by author, text marker and reply link. A user turn is a
 * hidden nudge, a system note or a typed message depending on how its text starts, while an
 * assistant turn is tied to its question through `replyTo`. The hash takes in the same fields that
 * the memberwise equality compares, so a field added to the type belongs in both.
 */
#include "HelvaneKit/conversation/ConversationMessage.h"

#include <QHashFunctions>

#include <utility>

namespace {

constexpr qsizetype mostNoteLines = 3;

// The leading 1 or 0 puts presence itself into the hash, so an empty optional and one holding a
// default value hash different input.
template <typename T>
size_t hashOptional(const std::optional<T>& value, size_t seed) {
    return value ? qHashMulti(seed, 1, *value) : qHashMulti(seed, 0);
}

}  // namespace

const QString ConversationMessage::helloPrefix = QStringLiteral("[Helvane · first hello]");
const QString ConversationMessage::notePrefix = QStringLiteral("[Helvane · ");

ConversationMessage ConversationMessage::make(QString clientRequestId, Author author, QString text, ProjectScope scope,
                                              MessageDelivery delivery, QDateTime createdAt) {
    ConversationMessage message;
    message.clientRequestId = std::move(clientRequestId);
    message.author = author;
    message.text = std::move(text);
    message.scope = std::move(scope);
    message.delivery = delivery;
    message.createdAt = std::move(createdAt);
    return message;
}

bool ConversationMessage::isHiddenNudge() const {
    return author == Author::user && text.startsWith(helloPrefix);
}

bool ConversationMessage::isSystemNote() const {
    // The first-hello marker itself begins with the note marker, so without the last test a hidden
    // nudge would also count as a note.
    return author == Author::user && text.startsWith(notePrefix) && !text.startsWith(helloPrefix);
}

// The body starts after the first "] ", or is the whole text when there is none. "[Helvane · x]
// A\n\nB\nPick up the work\nC\nD" gives "A · B · C": the skipped line does not use up one of the
// three places.
QString ConversationMessage::systemNoteLine() const {
    QStringView body = text;
    if (const qsizetype close = body.indexOf(u"] "); close >= 0) {
        body = body.sliced(close + 2);
    }
    QStringList lines;
    for (const QStringView line : body.split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u"Pick up the work")) {
            continue;
        }
        lines.append(line.toString());
        if (lines.size() == mostNoteLines) {
            break;
        }
    }
    return lines.join(QStringLiteral(" · "));
}

bool ConversationMessage::isHelvaneNotice() const {
    return author == Author::assistant && adapter == QStringLiteral("helvane") && !replyTo;
}

bool ConversationMessage::answers(const ConversationMessage& other) const {
    if (author != Author::assistant || !replyTo) {
        return false;
    }
    return *replyTo == other.clientRequestId || (other.messageId && *replyTo == *other.messageId);
}

size_t qHash(const ConversationMessage& message, size_t seed) {
    seed = qHashMulti(seed, message.clientRequestId);
    seed = hashOptional(message.messageId, seed);
    seed = hashOptional(message.eventSeq, seed);
    seed = qHashMulti(seed, static_cast<int>(message.author), message.text, message.scope, message.delivery,
                      message.createdAt, message.resultRefs);
    seed = hashOptional(message.provider, seed);
    seed = hashOptional(message.adapter, seed);
    seed = hashOptional(message.providerSession, seed);
    seed = qHashMulti(seed, message.spoken, message.fileRefs);
    seed = hashOptional(message.tokenUsage, seed);
    seed = qHashMulti(seed, message.steps);
    return hashOptional(message.replyTo, seed);
}
