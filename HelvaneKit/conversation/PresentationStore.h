/*
 * Holds the conversation's state on the GUI thread and offers surfaces getters, setters and change
 * signals for it. Plain fields go through assign, which stays silent on an equal value; turns go
 * through appendMessage, removeMessageAt and changeMessageAt, which keep messages_, index_ and the
 * list model together. A surface fills the draft and calls submit, and the host hears of the new
 * turn through its hook. From then on calls such as editQueued and reconcile name the turn by its
 * client request id, because rows move when a turn is removed.
 */
#pragma once

#include "HelvaneKit/contracts/PlanPreview.h"
#include "HelvaneKit/conversation/AttentionCenter.h"
#include "HelvaneKit/conversation/ConversationMessage.h"
#include "HelvaneKit/conversation/DictationTicket.h"
#include "HelvaneKit/conversation/DraftAttachment.h"
#include "HelvaneKit/conversation/HomeExchange.h"
#include "HelvaneKit/conversation/HomeFocus.h"
#include "HelvaneKit/conversation/MessageIndex.h"
#include "HelvaneKit/conversation/MessageListModel.h"
#include "HelvaneKit/conversation/PresentationError.h"
#include "HelvaneKit/conversation/PresentationPolicy.h"
#include "HelvaneKit/conversation/ProjectScope.h"
#include "HelvaneKit/conversation/Surface.h"
#include "HelvaneKit/following/ProviderKind.h"
#include "HelvaneKit/results/ResultRef.h"
#include "Platform/result/Result.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <optional>

// The observable state of the platform conversation, shared by every surface
// that shows it: the turns, the draft with its attachments and attached
// result, the scope and provider new turns go out with, the replies as they
// stream in, the live steps of the turn being worked on, the dictation and
// talk indicators and a plan awaiting approval. Every observed field is a
// property with its own change signal: assigning an equal value is silent,
// any other assignment and every in-place change (append, remove, counter
// step, map entry) signals. Qt only tells observers after a change, so there
// is no notice before it.
//
// The store lives on the GUI thread; the operations that search or rewrite
// the turns stop the program when called from any other thread.
class PresentationStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString globalConversationId READ globalConversationId CONSTANT)
    Q_PROPERTY(AttentionCenter* attention READ attention CONSTANT)
    Q_PROPERTY(MessageListModel* messagesModel READ messagesModel CONSTANT)
    Q_PROPERTY(Surface activeSurface READ activeSurface NOTIFY activeSurfaceChanged)
    Q_PROPERTY(ProjectScope selectedScope READ selectedScope NOTIFY selectedScopeChanged)
    Q_PROPERTY(std::optional<ProviderKind> preferredProvider READ preferredProvider WRITE setPreferredProvider NOTIFY
                   preferredProviderChanged)
    Q_PROPERTY(QString draft READ draft NOTIFY draftChanged)
    Q_PROPERTY(QString voiceTranscript READ voiceTranscript WRITE setVoiceTranscript NOTIFY voiceTranscriptChanged)
    Q_PROPERTY(qint64 draftRevision READ draftRevision NOTIFY draftRevisionChanged)
    Q_PROPERTY(QList<ConversationMessage> messages READ messages NOTIFY messagesChanged)
    Q_PROPERTY(qint64 readCursor READ readCursor NOTIFY readCursorChanged)
    Q_PROPERTY(std::optional<QString> focusedResultId READ focusedResultId WRITE setFocusedResultId NOTIFY
                   focusedResultIdChanged)
    Q_PROPERTY(std::optional<QString> scrollAnchor READ scrollAnchor WRITE setScrollAnchor NOTIFY scrollAnchorChanged)
    Q_PROPERTY(PresentationPolicy policy READ policy WRITE setPolicy NOTIFY policyChanged)
    Q_PROPERTY(std::optional<PlanPreview> plan READ plan NOTIFY planChanged)
    Q_PROPERTY(std::optional<ResultRef> attachedResult READ attachedResult NOTIFY attachedResultChanged)
    Q_PROPERTY(
        std::optional<ResultRef> focusedResult READ focusedResult WRITE setFocusedResult NOTIFY focusedResultChanged)
    Q_PROPERTY(QDateTime lastVoiceDraft READ lastVoiceDraft WRITE setLastVoiceDraft NOTIFY lastVoiceDraftChanged)
    Q_PROPERTY(std::optional<QString> liveStatus READ liveStatus WRITE setLiveStatus NOTIFY liveStatusChanged)
    Q_PROPERTY(QHash<QString, QStringList> turnSteps READ turnSteps WRITE setTurnSteps NOTIFY turnStepsChanged)
    Q_PROPERTY(bool dropHover READ dropHover NOTIFY dropHoverChanged)
    Q_PROPERTY(bool voiceListening READ voiceListening WRITE setVoiceListening NOTIFY voiceListeningChanged)
    Q_PROPERTY(double voiceLevel READ voiceLevel WRITE setVoiceLevel NOTIFY voiceLevelChanged)
    Q_PROPERTY(bool talking READ talking WRITE setTalking NOTIFY talkingChanged)
    Q_PROPERTY(std::optional<QString> talkStatus READ talkStatus WRITE setTalkStatus NOTIFY talkStatusChanged)
    Q_PROPERTY(double talkLevel READ talkLevel WRITE setTalkLevel NOTIFY talkLevelChanged)
    Q_PROPERTY(QString talkCaption READ talkCaption WRITE setTalkCaption NOTIFY talkCaptionChanged)
    Q_PROPERTY(QString talkYou READ talkYou WRITE setTalkYou NOTIFY talkYouChanged)
    Q_PROPERTY(double talkPoseDY READ talkPoseDY WRITE setTalkPoseDY NOTIFY talkPoseDYChanged)
    Q_PROPERTY(double talkPoseTilt READ talkPoseTilt WRITE setTalkPoseTilt NOTIFY talkPoseTiltChanged)
    Q_PROPERTY(double talkPoseDX READ talkPoseDX WRITE setTalkPoseDX NOTIFY talkPoseDXChanged)
    Q_PROPERTY(bool talkPoseSet READ talkPoseSet WRITE setTalkPoseSet NOTIFY talkPoseSetChanged)
    Q_PROPERTY(std::optional<QString> voiceStatus READ voiceStatus WRITE setVoiceStatus NOTIFY voiceStatusChanged)
    Q_PROPERTY(bool nextIsSpoken READ nextIsSpoken WRITE setNextIsSpoken NOTIFY nextIsSpokenChanged)
    Q_PROPERTY(QList<DraftAttachment> draftAttachments READ draftAttachments WRITE setDraftAttachments NOTIFY
                   draftAttachmentsChanged)
    Q_PROPERTY(
        bool sendAfterDictation READ sendAfterDictation WRITE setSendAfterDictation NOTIFY sendAfterDictationChanged)
    Q_PROPERTY(bool voicePolishing READ voicePolishing WRITE setVoicePolishing NOTIFY voicePolishingChanged)
public:
    using StepMap = QHash<QString, QStringList>;
    using IdGenerator = std::function<QString()>;
    using SaveAttachmentText = std::function<std::optional<QString>(const QString&)>;
    using UserSubmit = std::function<void(const ConversationMessage&)>;
    using HomeFocus = ::HomeFocus;
    using Exchange = HomeExchange;

    // Turns wait this long for an answer before they are failed.
    static constexpr std::chrono::seconds answerWindow{900};
    // The draft keeps at most this many characters.
    static constexpr qsizetype mostDraftCharacters = 16000;
    // The key of steps that belong to no turn in flight.
    static const QString generalStepsKey;

    // idGenerator makes the client request identifier of each new user turn;
    // it must be safe to call from any thread.
    PresentationStore(QString globalConversationId, IdGenerator idGenerator, QObject* parent = nullptr);
    ~PresentationStore() override;

    // The earliest time, before any real one.
    static QDateTime distantPast();

    const QString& globalConversationId() const { return globalConversationId_; }
    AttentionCenter* attention() const { return attention_; }
    // `messages` as a list model: one changed row per update of a turn,
    // inserted and removed rows, never a reset.
    MessageListModel* messagesModel() const { return messagesModel_; }

    // The getters below that return a reference show the live field, which changes with the next
    // assignment; a caller that needs the old value later must copy it.
    Surface activeSurface() const { return activeSurface_; }
    const ProjectScope& selectedScope() const { return selectedScope_; }
    const std::optional<ProviderKind>& preferredProvider() const { return preferredProvider_; }
    const QString& draft() const { return draft_; }
    const QString& voiceTranscript() const { return voiceTranscript_; }
    // Grows by one for each new state of the draft, so two equal texts entered at different times
    // can be told apart. It is stepped by changed text, an attached or detached result and a new
    // submission, but not by a change of attachments alone.
    qint64 draftRevision() const { return draftRevision_; }
    // Includes hidden nudges, and its rows are those of messagesModel. With a single hidden nudge
    // at row 1, the turn at row 2 here is at row 1 in shown().
    const QList<ConversationMessage>& messages() const { return messages_; }
    qint64 readCursor() const { return readCursor_; }
    const std::optional<QString>& focusedResultId() const { return focusedResultId_; }
    const std::optional<QString>& scrollAnchor() const { return scrollAnchor_; }
    const PresentationPolicy& policy() const { return policy_; }
    const std::optional<PlanPreview>& plan() const { return plan_; }
    const std::optional<ResultRef>& attachedResult() const { return attachedResult_; }
    const std::optional<ResultRef>& focusedResult() const { return focusedResult_; }
    const QDateTime& lastVoiceDraft() const { return lastVoiceDraft_; }
    const std::optional<QString>& liveStatus() const { return liveStatus_; }
    const StepMap& turnSteps() const { return turnSteps_; }
    // Derived from dropOwners_, so it is changed through setDropHover and has no setter of its
    // own.
    bool dropHover() const { return dropHover_; }
    bool voiceListening() const { return voiceListening_; }
    double voiceLevel() const { return voiceLevel_; }
    bool talking() const { return talking_; }
    const std::optional<QString>& talkStatus() const { return talkStatus_; }
    double talkLevel() const { return talkLevel_; }
    const QString& talkCaption() const { return talkCaption_; }
    const QString& talkYou() const { return talkYou_; }
    double talkPoseDY() const { return talkPoseDY_; }
    double talkPoseTilt() const { return talkPoseTilt_; }
    double talkPoseDX() const { return talkPoseDX_; }
    bool talkPoseSet() const { return talkPoseSet_; }
    const std::optional<QString>& voiceStatus() const { return voiceStatus_; }
    bool nextIsSpoken() const { return nextIsSpoken_; }
    const QList<DraftAttachment>& draftAttachments() const { return draftAttachments_; }
    bool sendAfterDictation() const { return sendAfterDictation_; }
    bool voicePolishing() const { return voicePolishing_; }
    void setPreferredProvider(const std::optional<ProviderKind>& value) {
        assign(preferredProvider_, value, &PresentationStore::preferredProviderChanged);
    }
    void setVoiceTranscript(const QString& value) {
        assign(voiceTranscript_, value, &PresentationStore::voiceTranscriptChanged);
    }
    void setFocusedResultId(const std::optional<QString>& value) {
        assign(focusedResultId_, value, &PresentationStore::focusedResultIdChanged);
    }
    void setScrollAnchor(const std::optional<QString>& value) {
        assign(scrollAnchor_, value, &PresentationStore::scrollAnchorChanged);
    }
    // visibleRows reads the policy anew on each call, so a view that shows its result must ask
    // again on policyChanged.
    void setPolicy(const PresentationPolicy& value) { assign(policy_, value, &PresentationStore::policyChanged); }
    void setFocusedResult(const std::optional<ResultRef>& value) {
        assign(focusedResult_, value, &PresentationStore::focusedResultChanged);
    }
    void setLastVoiceDraft(const QDateTime& value) {
        assign(lastVoiceDraft_, value, &PresentationStore::lastVoiceDraftChanged);
    }
    void setLiveStatus(const std::optional<QString>& value) {
        assign(liveStatus_, value, &PresentationStore::liveStatusChanged);
    }
    void setTurnSteps(const StepMap& value) { assign(turnSteps_, value, &PresentationStore::turnStepsChanged); }
    void setVoiceListening(bool value) { assign(voiceListening_, value, &PresentationStore::voiceListeningChanged); }
    // Levels are compared exactly, so the smallest difference signals, and a NaN signals each time
    // because it equals nothing, itself included.
    void setVoiceLevel(double value) { assign(voiceLevel_, value, &PresentationStore::voiceLevelChanged); }
    void setTalking(bool value) { assign(talking_, value, &PresentationStore::talkingChanged); }
    void setTalkStatus(const std::optional<QString>& value) {
        assign(talkStatus_, value, &PresentationStore::talkStatusChanged);
    }
    void setTalkLevel(double value) { assign(talkLevel_, value, &PresentationStore::talkLevelChanged); }
    void setTalkCaption(const QString& value) { assign(talkCaption_, value, &PresentationStore::talkCaptionChanged); }
    void setTalkYou(const QString& value) { assign(talkYou_, value, &PresentationStore::talkYouChanged); }
    void setTalkPoseDY(double value) { assign(talkPoseDY_, value, &PresentationStore::talkPoseDYChanged); }
    void setTalkPoseTilt(double value) { assign(talkPoseTilt_, value, &PresentationStore::talkPoseTiltChanged); }
    void setTalkPoseDX(double value) { assign(talkPoseDX_, value, &PresentationStore::talkPoseDXChanged); }
    void setTalkPoseSet(bool value) { assign(talkPoseSet_, value, &PresentationStore::talkPoseSetChanged); }
    void setVoiceStatus(const std::optional<QString>& value) {
        assign(voiceStatus_, value, &PresentationStore::voiceStatusChanged);
    }
    // Holds for one turn: submit copies the flag into the turn and clears it, while sendChosen
    // sets it aside and restores it, so a chosen text does not use it up.
    void setNextIsSpoken(bool value) { assign(nextIsSpoken_, value, &PresentationStore::nextIsSpokenChanged); }
    void setDraftAttachments(const QList<DraftAttachment>& value) {
        assign(draftAttachments_, value, &PresentationStore::draftAttachmentsChanged);
    }
    void setSendAfterDictation(bool value) {
        assign(sendAfterDictation_, value, &PresentationStore::sendAfterDictationChanged);
    }
    void setVoicePolishing(bool value) { assign(voicePolishing_, value, &PresentationStore::voicePolishingChanged); }
    // Hooks of the host. saveAttachmentText stores pasted text and returns a
    // reference to it (or nothing); onUserSubmit receives every new user turn.
    void setSaveAttachmentText(SaveAttachmentText hook) { saveAttachmentText_ = std::move(hook); }
    // There is room for one hook, and setting another replaces it. submit calls it last, once the
    // draft is cleared and the observers have been told, and skips an empty one.
    void setOnUserSubmit(UserSubmit hook) { onUserSubmit_ = std::move(hook); }

    // Draft and submission.
    QList<ConversationMessage> shown() const;
    // How many turns shown() holds, without making the list.
    qsizetype shownCount() const { return messages_.size() - index_.hiddenNudges(); }
    // setDraft and ask call this too, so working on a surface makes it the active one.
    void show(Surface surface);
    // The text replaces the draft and is cut at mostDraftCharacters; an equal text leaves the
    // draft and its revision as they are.
    void setDraft(const QString& text, Surface from, bool voice);
    // submit copies the scope into the turn it makes, so a later selection leaves sent turns as
    // they were.
    void select(const ProjectScope& scope);
    // The scope moves to the result's project when it has one, under the project's id if no name
    // is given; without a project the scope stays. The result stays attached until a submission,
    // detachResult or another ask.
    void ask(const ResultRef& about, const std::optional<QString>& projectName, Surface from);
    void detachResult();
    // Fails only with emptyDraft, and then leaves the draft, its attachments and the revision
    // untouched. The turn returned is a copy, so later changes of the stored turn do not show in
    // it.
    platform::Result<ConversationMessage, PresentationError> submit();
    // Sends the text without the user's attachments, attached result or spoken mark, but with the
    // preferred provider in force. What was set aside, the draft included, is back in place when
    // it returns.
    platform::Result<ConversationMessage, PresentationError> sendChosen(const QString& text, const ProjectScope& scope);
    // Works only while the turn is still draftOutbox and has no server id; otherwise it returns
    // false and changes nothing. On success the turn leaves the conversation and its text replaces
    // the current draft.
    bool editQueued(const QString& clientRequestId, Surface from);
    void setDropHover(bool hovering, const QString& owner);

    // Turn lifecycle.
    void reconcile(const QString& clientRequestId, const QString& messageId, std::optional<qint64> seq,
                   MessageDelivery delivery);
    struct Reply {
        QString text;
        std::optional<QString> replyTo;
        ProjectScope scope;
        QString messageId;
        std::optional<QString> adapter;
        std::optional<QString> providerSession;
        QStringList fileRefs;
        std::optional<TurnTokenUsage> tokenUsage;
        QStringList steps;
    };
    void appendAssistant(const Reply& reply);
    void setStreaming(const QString& replyTo, const QString& text, const ProjectScope& scope);
    void endStreaming(const QString& replyTo);
    QStringList liveSteps() const;
    void setLiveSteps(const QStringList& steps);
    void addStep(const QString& step, const QString& key);
    QStringList takeSteps(const QString& key);
    std::optional<ConversationMessage> turnInFlight() const;
    std::optional<ConversationMessage> latestReply() const;
    void expireStaleTurns();
    void advanceReadCursor(qint64 to);

    // The notch home. The earlier exchanges come oldest first; a negative
    // limit gives none. The reply shown depends on the focus alone.
    HomeFocus homeFocus(const QDateTime& since) const;
    QList<Exchange> homeEarlier(const QDateTime& before, const QDateTime& since, const QDateTime& now,
                                qint64 limit) const;
    static std::optional<ConversationMessage> homeReply(const HomeFocus& focus);

    // Dictation and plans.
    void beginVoiceCapture();
    std::optional<DictationTicket> dictationTicket(const QString& expecting) const;
    bool applyLateTranscript(const QString& transcript, const DictationTicket& ticket);
    void present(const PlanPreview& plan);
    platform::Outcome<PresentationError> approvePlan(const QString& planId, qint64 revision);

    // The first policy.maxVisibleRows elements (none for a negative setting).
    template <typename T>
    QList<T> visibleRows(const QList<T>& rows) const {
        // A setting of 3 gives 3 of 5 rows and both of 2; -4 gives none. The clamp is done in 64
        // bits, before the cast to qsizetype, so a large setting is not cut short where qsizetype
        // has 32 bits.
        const qint64 keep = std::clamp<qint64>(policy_.maxVisibleRows, 0, rows.size());
        return rows.first(static_cast<qsizetype>(keep));
    }

signals:
    // Signals are emitted after the field has its new value. A slot connected directly runs before
    // the changing call returns, so during submit it can find the turn in the list and the draft
    // not yet cleared.
    void activeSurfaceChanged();
    void selectedScopeChanged();
    void preferredProviderChanged();
    void draftChanged();
    void voiceTranscriptChanged();
    // Also emitted when the draft text is unchanged, for example after detachResult.
    void draftRevisionChanged();
    // Names no row; a view that needs to know which turn changed follows messagesModel, whose row
    // signals come first.
    void messagesChanged();
    void readCursorChanged();
    void focusedResultIdChanged();
    void scrollAnchorChanged();
    void policyChanged();
    void planChanged();
    void attachedResultChanged();
    void focusedResultChanged();
    void lastVoiceDraftChanged();
    void liveStatusChanged();
    void turnStepsChanged();
    void dropHoverChanged();
    void voiceListeningChanged();
    void voiceLevelChanged();
    void talkingChanged();
    void talkStatusChanged();
    void talkLevelChanged();
    void talkCaptionChanged();
    void talkYouChanged();
    void talkPoseDYChanged();
    void talkPoseTiltChanged();
    void talkPoseDXChanged();
    void talkPoseSetChanged();
    void voiceStatusChanged();
    void nextIsSpokenChanged();
    void draftAttachmentsChanged();
    void sendAfterDictationChanged();
    void voicePolishingChanged();

private:
    // Both arguments must have the same type T, which is why callers wrap a plain ResultRef in
    // std::optional before passing it.
    template <typename T>
    void assign(T& field, const T& value, void (PresentationStore::*changed)()) {
        if (field == value) {
            return;
        }
        field = value;
        emit(this->*changed)();
    }

    // Called after the draft's fields are set, so a slot of draftRevisionChanged sees the draft
    // that belongs to the new number.
    void stepDraftRevision();
    void appendMessage(ConversationMessage message);
    // Rows after the removed one move down by one, so a row number kept from before must be looked
    // up again.
    void removeMessageAt(qsizetype row);
    // Rewrites one turn in place and tells observers, whatever changed.
    template <typename Change>
    void changeMessageAt(qsizetype row, Change&& change) {
        // Read first, because the change may set the server id or the hidden mark, and the index
        // needs the old ones to lower its counts.
        const MessageIndex::Keys before = MessageIndex::keysOf(messages_.at(row));
        // Writing through the non-const operator detaches the list if a reader still shares it, so
        // copies taken earlier keep the old turn. The change must not add or remove turns, since
        // its reference could then point to the wrong place.
        change(messages_[row]);
        messageChanged(row, before);
    }
    // Runs after the turn has been rewritten, with the keys read before that; the index is
    // corrected first, then the model and the observers are told.
    void messageChanged(qsizetype row, const MessageIndex::Keys& before);
    // The row in shown() of a row of the messages, -1 for -1.
    qsizetype shownRowOf(qsizetype row) const;
    qsizetype rowOf(const QString& clientRequestId) const;
    std::optional<qsizetype> repeatedSubmission() const;
    // May call the host's hook and so store the text; submit calls it once for each attachment.
    QString attachmentLine(const DraftAttachment& attachment) const;
    QDateTime now() const;

    QString globalConversationId_;
    // submit calls it without a check, so it must hold a function.
    IdGenerator idGenerator_;
    AttentionCenter* attention_;
    MessageListModel* messagesModel_;
    // May be empty; pasted text then goes into the turn itself between fences, as it does when the
    // hook returns nothing.
    SaveAttachmentText saveAttachmentText_;
    UserSubmit onUserSubmit_;
    // From the draft revision to the client request id of its turn. The id is kept rather than the
    // row, because rows move.
    QHash<qint64, QString> submittedRevisions_;
    // The owners a drag is over now; dropHover_ follows whether this set is empty.
    QSet<QString> dropOwners_;
    qint64 captureRevision_ = 0;
    Surface activeSurface_ = Surface::notch;
    ProjectScope selectedScope_;
    std::optional<ProviderKind> preferredProvider_;
    QString draft_;
    QString voiceTranscript_;
    qint64 draftRevision_ = 0;
    QList<ConversationMessage> messages_;
    // Describes messages_ and must be told of each append, change and removal, or its rows and
    // counts no longer fit.
    MessageIndex index_;
    qint64 readCursor_ = 0;
    std::optional<QString> focusedResultId_;
    std::optional<QString> scrollAnchor_;
    PresentationPolicy policy_;
    std::optional<PlanPreview> plan_;
    std::optional<ResultRef> attachedResult_;
    std::optional<ResultRef> focusedResult_;
    // Starts before any real time, so a comparison does not take the initial value for a recent
    // voice draft.
    QDateTime lastVoiceDraft_ = distantPast();
    std::optional<QString> liveStatus_;
    StepMap turnSteps_;
    bool dropHover_ = false;
    bool voiceListening_ = false;
    double voiceLevel_ = 0;
    bool talking_ = false;
    std::optional<QString> talkStatus_;
    double talkLevel_ = 0;
    QString talkCaption_;
    QString talkYou_;
    double talkPoseDY_ = 0;
    double talkPoseTilt_ = 0;
    double talkPoseDX_ = 0;
    bool talkPoseSet_ = false;
    std::optional<QString> voiceStatus_;
    bool nextIsSpoken_ = false;
    QList<DraftAttachment> draftAttachments_;
    bool sendAfterDictation_ = false;
    bool voicePolishing_ = false;
};
