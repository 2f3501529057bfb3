/*
 * Takes a draft from typing to a sent turn and keeps the list of turns, its index and its list
 * model in step. setDraft, select and ask fill the fields that submit folds into one turn; submit
 * then clears the draft and hands the turn to the host's hook, and editQueued takes a waiting turn
 * back into the draft. The list changes through appendMessage, removeMessageAt and messageChanged,
 * which update the index before messagesChanged is emitted. The draft revision ties a submission
 * to the draft it came from.
 */
#include "HelvaneKit/conversation/PresentationStore.h"

#include "HelvaneKit/conversation/GuiThread.h"
#include "HelvaneKit/conversation/MessageListModel.h"
#include "HelvaneKit/text/Graphemes.h"
#include "HelvaneKit/text/Scalars.h"
#include "Platform/clock/Clock.h"

#include <algorithm>
#include <utility>

namespace {

const QString fence = QStringLiteral("```");

// The text without Unicode white space (line breaks included) at either end.
// Every white-space character lies in the Basic Multilingual Plane, so the
// ends are read one code unit at a time.
QString trimmedWhiteSpace(const QString& text) {
    // For two spaces, "hi" and a line feed, start stops at 2 and end at 4, which leaves "hi". Text
    // of white space alone brings start up to end and gives an empty string.
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && Scalars::isWhitespace(text.at(start).unicode())) {
        ++start;
    }
    while (end > start && Scalars::isWhitespace(text.at(end - 1).unicode())) {
        --end;
    }
    return text.sliced(start, end - start);
}

}  // namespace

const QString PresentationStore::generalStepsKey = QStringLiteral("_");

PresentationStore::PresentationStore(QString globalConversationId, IdGenerator idGenerator, QObject* parent)
    : QObject(parent),
      globalConversationId_(std::move(globalConversationId)),
      idGenerator_(std::move(idGenerator)),
      attention_(new AttentionCenter(this)),
      messagesModel_(new MessageListModel(*this)) {
    // The model's constructor takes no parent, so ownership passes to the store here.
    messagesModel_->setParent(this);
}

// The QObject base deletes the list model after the store's own members are gone, so the model's
// destructor must not read the store.
PresentationStore::~PresentationStore() = default;

QDateTime PresentationStore::distantPast() {
    // UTC keeps the value the same whatever the time zone of the machine.
    return QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
}

QDateTime PresentationStore::now() const {
    return platform::Clock::shared().now();
}

QList<ConversationMessage> PresentationStore::shown() const {
    requireGuiThread(this, "shown");
    // Without a hidden nudge the list is the messages themselves, shared
    // rather than copied: views read it on every change of a long
    // conversation.
    if (index_.hiddenNudges() == 0) {
        return messages_;
    }
    QList<ConversationMessage> visible;
    visible.reserve(messages_.size());
    for (const ConversationMessage& message : messages_) {
        if (!message.isHiddenNudge()) {
            visible.append(message);
        }
    }
    return visible;
}

void PresentationStore::show(Surface surface) {
    assign(activeSurface_, surface, &PresentationStore::activeSurfaceChanged);
}

void PresentationStore::setDraft(const QString& text, Surface from, bool voice) {
    // The time and the surface are noted even when the text is unchanged; only new text steps the
    // revision.
    if (voice) {
        assign(lastVoiceDraft_, now(), &PresentationStore::lastVoiceDraftChanged);
    }
    show(from);
    if (text == draft_) {
        return;
    }
    // Cut with Graphemes rather than QString::left, which counts UTF-16 code units and can split a
    // character.
    assign(draft_, Graphemes::left(text, mostDraftCharacters), &PresentationStore::draftChanged);
    stepDraftRevision();
}

void PresentationStore::select(const ProjectScope& scope) {
    assign(selectedScope_, scope, &PresentationStore::selectedScopeChanged);
}

void PresentationStore::ask(const ResultRef& about, const std::optional<QString>& projectName, Surface from) {
    assign(attachedResult_, std::optional<ResultRef>(about), &PresentationStore::attachedResultChanged);
    if (about.projectId) {
        select(ProjectScope::project(*about.projectId, projectName.value_or(*about.projectId)));
    }
    show(from);
    stepDraftRevision();
}

void PresentationStore::detachResult() {
    assign(attachedResult_, std::optional<ResultRef>(), &PresentationStore::attachedResultChanged);
    stepDraftRevision();
}

void PresentationStore::stepDraftRevision() {
    ++draftRevision_;
    emit draftRevisionChanged();
}

std::optional<qsizetype> PresentationStore::repeatedSubmission() const {
    const auto submitted = submittedRevisions_.constFind(draftRevision_);
    if (submitted == submittedRevisions_.cend()) {
        return std::nullopt;
    }
    // The turn may have left the list since, for instance through editQueued; then the submission
    // no longer counts.
    const qsizetype row = rowOf(submitted.value());
    return row < 0 ? std::nullopt : std::optional<qsizetype>(row);
}

QString PresentationStore::attachmentLine(const DraftAttachment& attachment) const {
    if (attachment.kind == DraftAttachment::file) {
        return QStringLiteral("📎 ") + attachment.content;
    }
    const qsizetype lines = DraftAttachment::lineCount(attachment.content);
    if (saveAttachmentText_) {
        if (const std::optional<QString> reference = saveAttachmentText_(attachment.content)) {
            // The reference is filled in last, so a percent sign with a digit inside it stays as
            // written.
            return QStringLiteral("📎 Pasted text (%1 lines): %2").arg(lines).arg(*reference);
        }
    }
    return fence + u'\n' + attachment.content + u'\n' + fence;
}

platform::Result<ConversationMessage, PresentationError> PresentationStore::submit() {
    requireGuiThread(this, "submit");
    if (const std::optional<qsizetype> earlier = repeatedSubmission()) {
        return messages_.at(*earlier);
    }
    const QString trimmed = trimmedWhiteSpace(draft_);
    // An attachment alone is enough to send; an attached result alone is not.
    if (trimmed.isEmpty() && draftAttachments_.isEmpty()) {
        return PresentationError{PresentationError::emptyDraft};
    }
    QStringList parts;
    if (!trimmed.isEmpty()) {
        parts.append(trimmed);
    }
    for (const DraftAttachment& attachment : draftAttachments_) {
        parts.append(attachmentLine(attachment));
    }

    ConversationMessage turn =
        ConversationMessage::make(idGenerator_(), ConversationMessage::Author::user, parts.join(u'\n'), selectedScope_,
                                  MessageDelivery::draftOutbox, now());
    if (attachedResult_) {
        turn.resultRefs.append(*attachedResult_);
    }
    turn.provider = preferredProvider_;
    turn.spoken = nextIsSpoken_;

    setNextIsSpoken(false);
    // Recorded before the turn is announced: a slot of messagesChanged that calls submit again
    // gets this turn back instead of making a second one.
    submittedRevisions_.insert(draftRevision_, turn.clientRequestId);
    appendMessage(turn);
    assign(draft_, QString(), &PresentationStore::draftChanged);
    assign(attachedResult_, std::optional<ResultRef>(), &PresentationStore::attachedResultChanged);
    setDraftAttachments({});
    stepDraftRevision();
    if (onUserSubmit_) {
        onUserSubmit_(turn);
    }
    return turn;
}

platform::Result<ConversationMessage, PresentationError> PresentationStore::sendChosen(const QString& text,
                                                                                       const ProjectScope& scope) {
    // submit reads its input from the store's fields, so the user's own draft is set aside,
    // replaced and put back whether or not sending worked. Starting at revision 5, the chosen text
    // gets 6, a successful submit steps to 7 and the return to the user's draft to 8.
    const QString keptDraft = draft_;
    const QList<DraftAttachment> keptAttachments = draftAttachments_;
    const ProjectScope keptScope = selectedScope_;
    const std::optional<ResultRef> keptResult = attachedResult_;
    const bool keptSpoken = nextIsSpoken_;

    assign(draft_, text, &PresentationStore::draftChanged);
    setDraftAttachments({});
    select(scope);
    assign(attachedResult_, std::optional<ResultRef>(), &PresentationStore::attachedResultChanged);
    setNextIsSpoken(false);
    stepDraftRevision();

    auto sent = submit();

    assign(draft_, keptDraft, &PresentationStore::draftChanged);
    setDraftAttachments(keptAttachments);
    select(keptScope);
    assign(attachedResult_, keptResult, &PresentationStore::attachedResultChanged);
    setNextIsSpoken(keptSpoken);
    stepDraftRevision();
    return sent;
}

bool PresentationStore::editQueued(const QString& clientRequestId, Surface from) {
    requireGuiThread(this, "editQueued");
    const auto queued = std::find_if(messages_.cbegin(), messages_.cend(), [&](const ConversationMessage& message) {
        return message.clientRequestId == clientRequestId && message.delivery == MessageDelivery::draftOutbox &&
               !message.messageId;
    });
    if (queued == messages_.cend()) {
        return false;
    }
    // Copied because removing the row invalidates the iterator.
    const ConversationMessage turn = *queued;
    removeMessageAt(queued - messages_.cbegin());
    setDraft(turn.text, from, false);
    select(turn.scope);
    return true;
}

void PresentationStore::setDropHover(bool hovering, const QString& owner) {
    if (hovering) {
        dropOwners_.insert(owner);
    } else {
        dropOwners_.remove(owner);
    }
    // With two owners hovering, the flag stays true until both have left, since leaving removes
    // one name.
    assign(dropHover_, !dropOwners_.isEmpty(), &PresentationStore::dropHoverChanged);
}

qsizetype PresentationStore::rowOf(const QString& clientRequestId) const {
    for (qsizetype row = 0; row < messages_.size(); ++row) {
        if (messages_.at(row).clientRequestId == clientRequestId) {
            return row;
        }
    }
    return -1;
}

void PresentationStore::appendMessage(ConversationMessage message) {
    // Qt requires the begin call before the list grows and the end call after; the index is
    // updated in between, so slots of rowsInserted find it current.
    messagesModel_->beginAppend(messages_.size());
    messages_.append(std::move(message));
    index_.appended(messages_);
    messagesModel_->endAppend();
    emit messagesChanged();
}

void PresentationStore::removeMessageAt(qsizetype row) {
    messagesModel_->beginRemove(row);
    // The keys can be read only while the row is still there, and the index wants the list without
    // it.
    const MessageIndex::Keys gone = MessageIndex::keysOf(messages_.at(row));
    messages_.removeAt(row);
    index_.removed(messages_, row, gone);
    messagesModel_->endRemove();
    emit messagesChanged();
}

void PresentationStore::messageChanged(qsizetype row, const MessageIndex::Keys& before) {
    index_.changed(messages_, row, before);
    messagesModel_->rowChanged(row);
    emit messagesChanged();
}
