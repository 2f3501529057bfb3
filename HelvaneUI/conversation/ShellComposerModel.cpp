/*
 * Joins the composer, its host's hooks and the store into the state of the shell's row. Getters
 * compute their values afresh on each read, and one shared signal tells QML to read them all
 * again. Draft text arrives by two paths, the field's edits and the store's own changes, and both
 * meet in capture, which compares it with the draft last seen. That remembered draft must
 * therefore be brought up to date after each change, or text already handled would be looked at
 * again as new.
 */
#include "HelvaneUI/conversation/ShellComposerModel.h"

#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/conversation/AttachmentChipsModel.h"
#include "HelvaneUI/conversation/ComposerModel.h"
#include "HelvaneUI/conversation/PasteCapture.h"
#include "HelvaneUI/conversation/ShellComposerLook.h"
#include "HelvaneUI/conversation/TalkStageModel.h"
#include "HelvaneUI/foundation/DroppedFiles.h"
#include "Platform/clock/Clock.h"

#include <QUuid>

#include <utility>

// The composer is the QObject parent and so deletes this object; the two helper models are in turn
// children of this one.
ShellComposerModel::ShellComposerModel(ComposerModel* composer)
    : QObject(composer),
      composer_(composer),
      attachments_(new AttachmentChipsModel(this)),
      talk_(new TalkStageModel(this)) {
    connect(composer_, &ComposerModel::lookChanged, this, &ShellComposerModel::changed);
    connect(composer_, &ComposerModel::voiceChanged, this, &ShellComposerModel::changed);
}

ShellComposerModel::~ShellComposerModel() {
    // Withdraws a hover still reported to the store. Leaving uses only the remembered owner and
    // not the composer, which matters because this may run from the composer's QObject destructor,
    // when its ComposerModel part is already gone.
    hoverDrop(false);
}

void ShellComposerModel::setStore(PresentationStore* store) {
    if (store_) {
        // Must come before the store is replaced, since the old store is the one that was told of
        // the hover.
        hoverDrop(false);
        disconnect(store_, nullptr, this, nullptr);
    }
    store_ = store;
    if (store_) {
        for (const auto signal : {&PresentationStore::draftAttachmentsChanged,
                                  &PresentationStore::voicePolishingChanged, &PresentationStore::talkingChanged}) {
            connect(store_, signal, this, &ShellComposerModel::changed);
        }
        connect(store_, &PresentationStore::draftChanged, this, &ShellComposerModel::draftChanged);
    }
    // Starts from the new store's draft, so text it already holds is not compared with the old
    // store's draft and taken for a paste.
    seen_ = store_ ? store_->draft() : QString();
    attachments_->setStore(store);
    talk_->setStore(store);
    emit changed();
}

int ShellComposerModel::form() const {
    if (!store_) {
        return FieldForm;
    }
    switch (shellcomposer::fieldForm(store_->voiceListening(), store_->voiceTranscript(), store_->draft())) {
    case shellcomposer::FieldForm::listening:
        return ListeningForm;
    case shellcomposer::FieldForm::dictating:
        return DictatingForm;
    case shellcomposer::FieldForm::field:
        break;
    }
    return FieldForm;
}

bool ShellComposerModel::empty() const {
    return !store_ || shellcomposer::empty(store_->draft(), store_->draftAttachments().size());
}

QVariantMap ShellComposerModel::send() const {
    shellcomposer::SendState state;
    state.empty = empty();
    state.turnInFlight = store_ && store_->turnInFlight().has_value();
    // Stopping is offered only if the host supplied a hook for it, so a running turn without that
    // hook shows no Stop at all.
    state.canStop = bool(composer_->hooks().stopTurn);
    state.listening = store_ && store_->voiceListening();
    state.statusQuery = composer_->asksRepositoryStatus();
    state.sendAvailable = composer_->sendAvailable();
    const shellcomposer::Send look = shellcomposer::send(state);
    return {{QStringLiteral("bigStopAlone"), look.bigStopAlone},
            {QStringLiteral("smallStop"), look.smallStop},
            {QStringLiteral("symbol"), look.symbol},
            {QStringLiteral("enabled"), look.enabled},
            {QStringLiteral("faint"), look.faint},
            {QStringLiteral("help"), look.help}};
}

// Either stop will do. As the look divides one condition between them, this amounts to a turn in
// flight with a stop hook set.
bool ShellComposerModel::escapeStops() const {
    const QVariantMap look = send();
    return look.value(QStringLiteral("bigStopAlone")).toBool() || look.value(QStringLiteral("smallStop")).toBool();
}

bool ShellComposerModel::polishing() const {
    return store_ && store_->voicePolishing();
}

QString ShellComposerModel::transcript() const {
    return store_ ? store_->voiceTranscript() : QString();
}

bool ShellComposerModel::hasTalk() const {
    return bool(composer_->hooks().toggleTalk);
}

bool ShellComposerModel::talking() const {
    return store_ && store_->talking();
}

QVariant ShellComposerModel::talkUnavailable() const {
    const std::optional<QString>& reason = composer_->hooks().talkUnavailable;
    // An invalid QVariant reaches QML as undefined, which keeps "no reason" apart from a reason
    // that is an empty string.
    return reason ? QVariant(*reason) : QVariant();
}

bool ShellComposerModel::hasHold() const {
    return bool(composer_->hooks().holdVoice);
}

bool ShellComposerModel::hasAISettings() const {
    return bool(composer_->hooks().openAISettings);
}

bool ShellComposerModel::hasRepositoryStatus() const {
    return bool(composer_->hooks().openRepositoryStatus);
}

bool ShellComposerModel::hasAttachments() const {
    return store_ && !store_->draftAttachments().isEmpty();
}

void ShellComposerModel::stop() {
    // A copy: the call may give the composer new hooks.
    if (const auto stopTurn = composer_->hooks().stopTurn) {
        stopTurn();
    }
}

void ShellComposerModel::toggleTalk() {
    // The reason is checked here too, so a call that arrives while talk mode is unavailable does
    // not reach the host.
    if (const auto toggle = composer_->hooks().toggleTalk; toggle && !composer_->hooks().talkUnavailable) {
        toggle();
    }
}

void ShellComposerModel::holdVoice(bool down) {
    if (const auto hold = composer_->hooks().holdVoice) {
        hold(down);
    }
}

void ShellComposerModel::openAISettings() {
    if (const auto open = composer_->hooks().openAISettings) {
        open();
    }
}

void ShellComposerModel::openRepositoryStatus() {
    if (const auto open = composer_->hooks().openRepositoryStatus) {
        open(RepositoryStatusQuery::github);
    }
}

void ShellComposerModel::hoverDrop(bool hovering) {
    // A non-empty owner means a hover has been reported. Repeated enters or leaves stop here, so
    // the store hears of each change once.
    if (!store_ || hovering == !dropOwner_.isEmpty()) {
        return;
    }
    if (hovering) {
        dropOwner_ = QStringLiteral("composer-") + surfaces::rawValue(composer_->surface());
        store_->setDropHover(true, dropOwner_);
    } else {
        // The owner that came is the one that leaves, whatever the surface is now.
        store_->setDropHover(false, std::exchange(dropOwner_, QString()));
    }
}

namespace {

QString newId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

}  // namespace

bool ShellComposerModel::dropFiles(const QList<QUrl>& addresses) {
    if (store_) {
        droppedfiles::attach(*store_, addresses);
    }
    return true;
}

void ShellComposerModel::edit(const QString& text) {
    // While dictation listens, the field's edits go straight to the composer. Otherwise a paste
    // taken out here ends the edit, because capture has already written the remaining draft.
    if (store_ && !store_->voiceListening() && capture(text, composer_->surface())) {
        return;
    }
    composer_->edit(text);
    if (store_) {
        // Read back from the store, which may have shortened the text. Remembering the text as
        // typed would make the queued check see a difference that nobody entered.
        seen_ = store_->draft();
    }
}

// Needs a store, which both callers check first. Nothing is changed unless a paste is found; then
// the run becomes a new attachment with its own id and the kept text becomes the draft.
bool ShellComposerModel::capture(const QString& next, Surface from) {
    const std::optional<pastecapture::Capture> taken = pastecapture::capture(
        seen_, next, {store_->voiceListening(), store_->lastVoiceDraft(), platform::Clock::shared().now()});
    if (!taken) {
        return false;
    }
    QList<DraftAttachment> attachments = store_->draftAttachments();
    attachments.append(DraftAttachment::pastedText(newId(), taken->run));
    store_->setDraftAttachments(attachments);
    store_->setDraft(taken->kept, from, false);
    // Setting the draft can queue another check, which then compares the kept text with itself.
    seen_ = store_->draft();
    return true;
}

// Gathers a burst of changes: three signals in one turn of the event loop queue one check, which
// sees only the last text. Queuing also keeps capture from rewriting the draft while the store is
// still announcing it.
void ShellComposerModel::draftChanged() {
    if (checkQueued_) {
        return;
    }
    checkQueued_ = true;
    QMetaObject::invokeMethod(this, &ShellComposerModel::checkDraft, Qt::QueuedConnection);
}

void ShellComposerModel::checkDraft() {
    // Cleared before the store is tested. If it stayed set on the early return, no later change
    // would queue a check.
    checkQueued_ = false;
    if (!store_) {
        return;
    }
    const QString now = store_->draft();
    // The draft is remembered here only when nothing was taken out; after a capture the shorter
    // draft is already remembered, and the text read above is out of date.
    if (!capture(now, store_->activeSurface())) {
        seen_ = now;
    }
}
