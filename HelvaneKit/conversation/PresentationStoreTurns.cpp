// The turn lifecycle of the conversation store: server reports, replies,
// streaming, live steps, expiry and the read cursor.
#include "HelvaneKit/conversation/GuiThread.h"
#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneKit/text/Graphemes.h"

namespace {

// The prefixes keep a streamed row apart from the finished one: text for question "q1" sits under
// "streaming-q1", while a reply with message id "m7" gets "assistant-m7". endStreaming finds its
// rows by rebuilding the first form.
const QString streamingPrefix = QStringLiteral("streaming-");
const QString replyPrefix = QStringLiteral("assistant-");

// Strictly greater, so a turn exactly answerWindow old has not yet waited too long.
bool waitedTooLong(const ConversationMessage& turn, const QDateTime& now) {
    return turn.createdAt.msecsTo(now) > std::chrono::milliseconds(PresentationStore::answerWindow).count();
}

}  // namespace

// Merges a server report into the turn with this client id. An unknown id changes nothing, and
// reports may repeat or come out of order because each field has its own rule: the first message
// id stays, the sequence number never falls, and delivery moves forward or to failed.
void PresentationStore::reconcile(const QString& clientRequestId, const QString& messageId, std::optional<qint64> seq,
                                  MessageDelivery delivery) {
    requireGuiThread(this, "reconcile");
    const qsizetype row = rowOf(clientRequestId);
    if (row < 0) {
        return;
    }
    const ConversationMessage& turn = messages_.at(row);
    if (!turn.messageId) {
        changeMessageAt(row, [&](ConversationMessage& message) { message.messageId = messageId; });
    }
    if (seq) {
        // With 5 stored, a late report of 3 leaves 5; a turn without a number counts as 0.
        changeMessageAt(row, [&](ConversationMessage& message) {
            message.eventSeq = std::max(message.eventSeq.value_or(0), *seq);
        });
    }
    // Failed gets past the order check, so a failure is recorded whatever state the turn had
    // reached. Other states must rank above the present one in the order of the enum.
    if (delivery == MessageDelivery::failed || messages_.at(row).delivery < delivery) {
        changeMessageAt(row, [&](ConversationMessage& message) { message.delivery = delivery; });
    }
}

void PresentationStore::appendAssistant(const Reply& reply) {
    requireGuiThread(this, "appendAssistant");
    // The same reply can be delivered twice; the message id makes the second call a no-op.
    if (index_.holds(reply.messageId)) {
        return;
    }
    ConversationMessage turn =
        ConversationMessage::make(replyPrefix + reply.messageId, ConversationMessage::Author::assistant, reply.text,
                                  reply.scope, MessageDelivery::completed, now());
    turn.messageId = reply.messageId;
    turn.adapter = reply.adapter;
    // An empty session id is treated like a missing one, so the turn's session stays unset.
    if (reply.providerSession && !reply.providerSession->isEmpty()) {
        turn.providerSession = reply.providerSession;
    }
    turn.fileRefs = reply.fileRefs;
    turn.tokenUsage = reply.tokenUsage;
    turn.steps = reply.steps;
    turn.replyTo = reply.replyTo;
    appendMessage(std::move(turn));
}

// Keeps one growing row per question. The first call appends it, later calls replace it whole, and
// endStreaming takes it away.
void PresentationStore::setStreaming(const QString& replyTo, const QString& text, const ProjectScope& scope) {
    requireGuiThread(this, "setStreaming");
    ConversationMessage streaming =
        ConversationMessage::make(streamingPrefix + replyTo, ConversationMessage::Author::assistant, text, scope,
                                  MessageDelivery::working, now());
    streaming.replyTo = replyTo;
    const qsizetype row = rowOf(streaming.clientRequestId);
    if (row < 0) {
        appendMessage(std::move(streaming));
        return;
    }
    const ConversationMessage& shownSoFar = messages_.at(row);
    // A shorter text is taken for an outdated partial and dropped: after 12 graphemes, one of 9 is
    // ignored, while another of 12 still replaces the row.
    if (Graphemes::count(text) < Graphemes::count(shownSoFar.text)) {
        return;
    }
    // The row keeps the time it first appeared; otherwise each update would restamp it with the
    // current time.
    streaming.createdAt = shownSoFar.createdAt;
    changeMessageAt(row, [&](ConversationMessage& message) { message = std::move(streaming); });
}

void PresentationStore::endStreaming(const QString& replyTo) {
    const QString streamingId = streamingPrefix + replyTo;
    // Walks from the end, so a removal shifts only rows already visited.
    for (qsizetype row = messages_.size() - 1; row >= 0; --row) {
        if (messages_.at(row).clientRequestId == streamingId) {
            removeMessageAt(row);
        }
    }
    // Cleared even when no streaming row was found.
    setLiveStatus(std::nullopt);
}

// Prefers the steps filed under the turn in flight. Without such a turn, or when it has no entry
// yet, the general list is shown, which is empty if nothing was stored there.
QStringList PresentationStore::liveSteps() const {
    const std::optional<ConversationMessage> inFlight = turnInFlight();
    const QString key = inFlight ? inFlight->clientRequestId : generalStepsKey;
    if (const auto steps = turnSteps_.constFind(key); steps != turnSteps_.cend()) {
        return steps.value();
    }
    return turnSteps_.value(generalStepsKey);
}

void PresentationStore::setLiveSteps(const QStringList& steps) {
    const std::optional<ConversationMessage> inFlight = turnInFlight();
    turnSteps_.insert(inFlight ? inFlight->clientRequestId : generalStepsKey, steps);
    emit turnStepsChanged();
}

void PresentationStore::addStep(const QString& step, const QString& key) {
    // operator[] creates an empty list for a new key, so the first step needs no separate case.
    QStringList& steps = turnSteps_[key];
    // Only a direct repeat is dropped: A, A, B, A is kept as A, B, A.
    if (!steps.isEmpty() && steps.constLast() == step) {
        return;
    }
    steps.append(step);
    emit turnStepsChanged();
}

// Hands the steps over and forgets them, so a second call for the same key returns an empty list
// and emits nothing.
QStringList PresentationStore::takeSteps(const QString& key) {
    const auto steps = turnSteps_.find(key);
    if (steps == turnSteps_.end()) {
        return {};
    }
    // Moved out before the erase, which destroys the entry the iterator points to.
    QStringList taken = std::move(steps.value());
    turnSteps_.erase(steps);
    emit turnStepsChanged();
    return taken;
}

// Looks at the newest asked turn alone, so an older unanswered one is never reported. The result
// is a copy and stays valid when the rows change.
std::optional<ConversationMessage> PresentationStore::turnInFlight() const {
    requireGuiThread(this, "turnInFlight");
    const qsizetype asked = index_.newestAsked();
    if (asked < 0) {
        return std::nullopt;
    }
    const ConversationMessage& turn = messages_.at(asked);
    const bool answered = turn.delivery == MessageDelivery::completed || turn.delivery == MessageDelivery::failed;
    // Age counts as well as delivery, so a turn stops being in flight after answerWindow even
    // before expireStaleTurns has marked it failed.
    const bool fresh = turn.createdAt.msecsTo(now()) < std::chrono::milliseconds(answerWindow).count();
    if (answered || !fresh) {
        return std::nullopt;
    }
    return turn;
}

// Gives a reply only while it is the last row; once the user writes again there is none. A
// streaming row has the assistant as author too and therefore counts.
std::optional<ConversationMessage> PresentationStore::latestReply() const {
    if (messages_.isEmpty() || messages_.constLast().author != ConversationMessage::Author::assistant) {
        return std::nullopt;
    }
    return messages_.constLast();
}

void PresentationStore::expireStaleTurns() {
    // One clock reading serves the whole pass, so all rows are measured against the same moment.
    const QDateTime current = now();
    for (qsizetype row = 0; row < messages_.size(); ++row) {
        const ConversationMessage& turn = messages_.at(row);
        const bool waiting =
            turn.delivery == MessageDelivery::accepted || turn.delivery == MessageDelivery::delivered ||
            turn.delivery == MessageDelivery::acknowledged || turn.delivery == MessageDelivery::working;
        if (turn.author == ConversationMessage::Author::user && waiting && waitedTooLong(turn, current)) {
            changeMessageAt(row, [](ConversationMessage& message) { message.delivery = MessageDelivery::failed; });
        }
    }
}

// Moves forward only: with the cursor at 10, a call with 7 or 10 changes nothing and sends no
// signal.
void PresentationStore::advanceReadCursor(qint64 to) {
    if (to > readCursor_) {
        readCursor_ = to;
        emit readCursorChanged();
    }
}
