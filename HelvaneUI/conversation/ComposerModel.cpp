#include "HelvaneUI/conversation/ComposerModel.h"

#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/conversation/ConversationHooksScope.h"

#include <algorithm>

ComposerModel::ComposerModel(QObject* parent) : QObject(parent), matcher_(&RepositoryStatusQueryStandIn::match) {}

void ComposerModel::setStore(PresentationStore* store) {
    if (store_) {
        disconnect(store_, nullptr, this, nullptr);
    }
    store_ = store;
    if (store_) {
        for (const auto changed : {&PresentationStore::draftChanged, &PresentationStore::voiceListeningChanged,
                                   &PresentationStore::voiceTranscriptChanged, &PresentationStore::messagesChanged}) {
            connect(store_, changed, this, &ComposerModel::lookChanged);
        }
    }
    emit lookChanged();
}

void ComposerModel::setSurface(Surface surface) {
    surface_ = surface;
}

void ComposerModel::setHooks(ConversationHooks hooks) {
    hooks_ = std::move(hooks);
    emit lookChanged();
}

void ComposerModel::followHooksOf(QQuickItem* item) {
    if (scope_) {
        disconnect(scope_, nullptr, this, nullptr);
    }
    scope_ = ConversationHooksScope::nearest(item);
    if (scope_) {
        connect(scope_, &ConversationHooksScope::hooksChanged, this, [this] { setHooks(scope_->hooks()); });
    }
    setHooks(ConversationHooksScope::hooksFor(item));
}

void ComposerModel::setStatusMatcher(StatusMatcher matcher) {
    matcher_ = std::move(matcher);
}

void ComposerModel::setSendAvailable(bool available) {
    sendAvailable_ = available;
    emit lookChanged();
}

void ComposerModel::setBlockedReason(std::optional<QString> reason) {
    blockedReason_ = std::move(reason);
    emit lookChanged();
}

void ComposerModel::setCanReconnect(bool can) {
    canReconnect_ = can;
    emit lookChanged();
}

void ComposerModel::setCanSendHere(bool can) {
    canSendHere_ = can;
    emit lookChanged();
}

QString ComposerModel::fieldText() const {
    if (!store_) {
        return {};
    }
    const QString& draft = store_->draft();
    const QString& heard = store_->voiceTranscript();
    if (!store_->voiceListening() || heard.isEmpty()) {
        return draft;
    }
    const bool joined = draft.isEmpty() || draft.back().isSpace();
    return draft + (joined ? QString() : QStringLiteral(" ")) + heard;
}

void ComposerModel::edit(const QString& text) {
    if (!store_ || store_->voiceListening()) {
        // The field shows the draft and the transcript again.
        emit lookChanged();
        return;
    }
    store_->setDraft(text, surface_, false);
}

std::optional<RepositoryStatusQuery> ComposerModel::repositoryQuery() const {
    if (!hooks_.openRepositoryStatus || !matcher_ || !store_) {
        return std::nullopt;
    }
    return matcher_(store_->draft());
}

void ComposerModel::send() {
    if (!store_) {
        return;
    }
    if (store_->voiceListening()) {
        // The host ends the dictation and sends its text; without a way to
        // end it nothing is asked, so no later dictation sends itself.
        if (hooks_.toggleVoice) {
            store_->setSendAfterDictation(true);
            hooks_.toggleVoice();
        }
        return;
    }
    if (const std::optional<RepositoryStatusQuery> query = repositoryQuery()) {
        store_->setDraft(QString(), surface_, false);
        store_->setNextIsSpoken(false);
        hooks_.openRepositoryStatus(*query);
        return;
    }
    if (store_->draft().startsWith(u'/') && hooks_.runSlash) {
        const std::optional<QString> instead = hooks_.runSlash(store_->draft().trimmed());
        store_->setDraft(instead.value_or(QString()), surface_, false);
        if (!instead) {
            return;
        }
    }
    const auto turn = store_->submit();
    if (turn.ok()) {
        emit submitted(turn.value());
    }
}

bool ComposerModel::empty() const {
    if (!store_) {
        return true;
    }
    const QString& draft = store_->draft();
    return std::all_of(draft.cbegin(), draft.cend(), [](QChar c) { return c == u' ' || c == u'\t'; });
}

bool ComposerModel::waitingToSend() const {
    if (!store_) {
        return false;
    }
    const QList<ConversationMessage>& turns = store_->messages();
    return std::any_of(turns.cbegin(), turns.cend(), [](const ConversationMessage& turn) {
        return turn.author == ConversationMessage::Author::user && turn.delivery == MessageDelivery::draftOutbox;
    });
}

QString ComposerModel::blockedText() const {
    if (sendAvailable_) {
        return {};
    }
    if (waitingToSend()) {
        return QStringLiteral("Waiting to send · ") + blockedReason_.value_or(QStringLiteral("AI not reachable"));
    }
    return blockedReason_.value_or(QStringLiteral("Your AI is not reachable"));
}

QString ComposerModel::sendHereTitle() const {
    return canSendHere_ ? QStringLiteral("Use this computer") : QString();
}

QString ComposerModel::sendHereHelp() {
    return QStringLiteral("Answer with the AI on this computer, without the server");
}

QString ComposerModel::reconnectTitle() const {
    return canReconnect_ ? QStringLiteral("Reconnect") : QString();
}

QString ComposerModel::placeholder() {
    return QStringLiteral("Ask anything…");
}

QString ComposerModel::fieldLabel() {
    return QStringLiteral("Message your AI");
}

QString ComposerModel::sendLabel() {
    return QStringLiteral("Send");
}
