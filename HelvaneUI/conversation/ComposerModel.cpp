/*
 * Turns the conversation store's state into what the message field shows, and the field's actions
 * back into store writes or host calls. The draft itself is not kept here: an edit goes to the
 * store, whose change signal leads to `lookChanged` and a new look at the slash matches, and the
 * view then reads the getters again. The host's abilities come in through the hooks record, which
 * decides how `send()` routes a draft. Without a store, the getters that read it give empty values
 * and the actions that write to it do nothing.
 */
#include "HelvaneUI/conversation/ComposerModel.h"

#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/conversation/ConversationHooksScope.h"
#include "HelvaneUI/conversation/ShellComposerModel.h"
#include "HelvaneUI/conversation/SlashMatches.h"
#include "HelvaneUI/foundation/SymbolName.h"

#include <QVariantMap>

#include <algorithm>

// A matcher is in place from the start, so `setStatusMatcher` is needed only to replace it. The
// two child models have this object as parent and are deleted with it.
ComposerModel::ComposerModel(QObject* parent)
    : QObject(parent),
      matcher_(&RepositoryStatusQueryStandIn::match),
      choice_(new ScopeChoiceModel(this)),
      shell_(new ShellComposerModel(this)) {}

void ComposerModel::setStore(PresentationStore* store) {
    if (store_) {
        // Drops the connections to the old store first. Otherwise its later changes would still
        // redraw this field, and setting the same store twice would deliver each signal twice.
        disconnect(store_, nullptr, this, nullptr);
    }
    store_ = store;
    if (store_) {
        for (const auto changed : {&PresentationStore::draftChanged, &PresentationStore::voiceListeningChanged,
                                   &PresentationStore::voiceTranscriptChanged, &PresentationStore::messagesChanged}) {
            connect(store_, changed, this, &ComposerModel::lookChanged);
        }
        // A draft change has two effects: the field's text is read again through `lookChanged`,
        // and the slash matches are worked out anew.
        connect(store_, &PresentationStore::draftChanged, this, &ComposerModel::refreshSlash);
        for (const auto changed :
             {&PresentationStore::voiceListeningChanged, &PresentationStore::voiceLevelChanged,
              &PresentationStore::voiceStatusChanged, &PresentationStore::voiceTranscriptChanged}) {
            connect(store_, changed, this, &ComposerModel::voiceChanged);
        }
    }
    choice_->setStore(store);
    shell_->setStore(store);
    // The swap itself fires none of the new store's signals, so the matches and both groups of
    // properties are refreshed by hand, also when the store is now null.
    refreshSlash();
    emit lookChanged();
    emit voiceChanged();
}

PresentationStore* ComposerModel::store() const {
    return store_;
}

void ComposerModel::setProjects(QList<ProjectRow> projects) {
    choice_->setProjects(std::move(projects));
}

void ComposerModel::setStyle(Style style) {
    if (style_ == style) {
        return;
    }
    style_ = style;
    emit styleChanged();
}

void ComposerModel::setShowScope(bool show) {
    if (showScope_ == show) {
        return;
    }
    showScope_ = show;
    emit styleChanged();
}

void ComposerModel::setFocusRequested(bool requested) {
    if (focusRequested_ == requested) {
        return;
    }
    focusRequested_ = requested;
    emit focusRequestedChanged();
}

double ComposerModel::fieldFontSize() const {
    return style_ == Style::pill ? 14 : 13.5;
}

double ComposerModel::capsuleRadius() const {
    return style_ == Style::pill ? 22 : 14;
}

bool ComposerModel::listening() const {
    return store_ && store_->voiceListening();
}

double ComposerModel::level() const {
    return store_ ? store_->voiceLevel() : 0;
}

QString ComposerModel::voiceStatus() const {
    return store_ ? store_->voiceStatus().value_or(QString()) : QString();
}

QString ComposerModel::voiceSymbol() const {
    return symbolName(listening() ? "waveform" : "mic");
}

// The counterpart of `fieldText`: the transcript is in the field while dictation listens and on
// this line afterwards, so it does not show in both places.
QString ComposerModel::transcriptLine() const {
    return store_ && !store_->voiceListening() ? store_->voiceTranscript() : QString();
}

void ComposerModel::reportFocus(bool focused) {
    if (focused_ == focused) {
        return;
    }
    focused_ = focused;
    emit focusChange(focused);
}

void ComposerModel::toggleVoice() {
    if (hooks_.toggleVoice) {
        hooks_.toggleVoice();
    }
}

// The flag is checked here as well as in `reconnectTitle`, so a call from the view while
// reconnecting is not offered emits nothing.
void ComposerModel::reconnect() {
    if (canReconnect_) {
        emit reconnectAsked();
    }
}

void ComposerModel::answerHere() {
    if (canSendHere_) {
        emit answerHereAsked();
    }
}

void ComposerModel::setSurface(Surface surface) {
    surface_ = surface;
}

void ComposerModel::setHooks(ConversationHooks hooks) {
    hooks_ = std::move(hooks);
    // A new record may offer other slash commands for the same draft, and `hasMic` and `hasTalk`
    // read the record directly, so both the menu and the look are announced.
    refreshSlash();
    emit lookChanged();
}

void ComposerModel::followHooksOf(QQuickItem* item) {
    if (scope_) {
        disconnect(scope_, nullptr, this, nullptr);
    }
    // `follow` calls `setHooks` once before it returns, so during that first call `scope_` still
    // holds the previous scope.
    scope_ = ConversationHooksScope::follow(item, this, [this](const ConversationHooks& hooks) { setHooks(hooks); });
}

// An empty matcher turns the recognition off, since `repositoryQuery` then finds nothing. No
// signal is emitted.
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
    // Tests for an empty draft first, because `back()` needs at least one character. Draft "Fix
    // the" with "login" heard gives "Fix the login"; a draft already ending in a space or line
    // break gets no second separator.
    const bool joined = draft.isEmpty() || draft.back().isSpace();
    return draft + (joined ? QString() : QStringLiteral(" ")) + heard;
}

// While dictation listens the field holds draft and transcript together, so storing its text would
// copy the transcript into the draft.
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

// The order decides the outcome: a running dictation is finished first, then a repository-status
// request is tried, then a slash command, and only what is left is submitted as a turn.
void ComposerModel::send() {
    if (!store_) {
        return;
    }
    if (store_->voiceListening()) {
        // The host ends the dictation and sends its text; without a way to
        // end it nothing is asked, so no later dictation sends itself.
        if (hooks_.toggleVoice) {
            // The flag has to be set before the hook runs, because the hook is called
            // synchronously and the host may read the flag inside it.
            store_->setSendAfterDictation(true);
            hooks_.toggleVoice();
        }
        return;
    }
    // The query is a value of its own, so it outlives the clearing of the draft it was read from.
    if (const std::optional<RepositoryStatusQuery> query = repositoryQuery()) {
        store_->setDraft(QString(), surface_, false);
        store_->setNextIsSpoken(false);
        hooks_.openRepositoryStatus(*query);
        return;
    }
    // Only a draft whose very first character is "/" counts, so " /plan" is submitted as ordinary
    // text, as is "/plan" when the host has no `runSlash`. The trimming thus removes only what
    // trails: "/plan  " reaches the host as "/plan".
    if (store_->draft().startsWith(u'/') && hooks_.runSlash) {
        const std::optional<QString> instead = hooks_.runSlash(store_->draft().trimmed());
        // A text handed back replaces the draft and goes on to `submit` below without being tested
        // as a command again. With none back the draft is cleared and nothing is submitted.
        store_->setDraft(instead.value_or(QString()), surface_, false);
        if (!instead) {
            return;
        }
    }
    const auto turn = store_->submit();
    // A submit that fails emits no signal here.
    if (turn.ok()) {
        emit submitted(turn.value());
    }
}

bool ComposerModel::empty() const {
    if (!store_) {
        return true;
    }
    const QString& draft = store_->draft();
    // `all_of` is true for an empty range, so an empty draft needs no test of its own.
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

// With sending unavailable, a user turn in the outbox and no reason given, this reads "Waiting to
// send · AI not reachable". Without such a turn, a given reason stands alone.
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

// Runs on each draft change, so equal results are dropped before the signal; otherwise the menu
// would be rebuilt at every keystroke. Commands compare by both name and description, so a changed
// description alone counts as a change.
void ComposerModel::refreshSlash() {
    QList<ConversationHooks::SlashCommand> next = store_ ? slashmatches::matches(store_->draft(), hooks_.slashCommands)
                                                         : QList<ConversationHooks::SlashCommand>();
    if (next == slash_) {
        return;
    }
    slash_ = std::move(next);
    emit slashChanged();
}

QVariantList ComposerModel::slashRows() const {
    QVariantList rows;
    for (const ConversationHooks::SlashCommand& command : slash_) {
        rows.append(QVariantMap{{QStringLiteral("name"), command.name},
                                {QStringLiteral("title"), QLatin1Char('/') + command.name},
                                {QStringLiteral("about"), command.about}});
    }
    return rows;
}

double ComposerModel::slashMenuHeight() const {
    return slashmatches::menuHeight(slash_.size());
}

void ComposerModel::pickSlash(const QString& name) {
    if (!store_) {
        return;
    }
    // Replaces the whole draft, including the part of the name typed so far: "/pl" with "plan"
    // picked becomes "/plan ", ready for arguments.
    store_->setDraft(QLatin1Char('/') + name + QLatin1Char(' '), surface_, false);
    emit fieldFocusAsked();
}
