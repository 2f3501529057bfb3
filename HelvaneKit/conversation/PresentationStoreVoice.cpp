// Dictation capture, late transcripts and plan approval of the conversation
// store.
#include "HelvaneKit/conversation/PresentationStore.h"

void PresentationStore::beginVoiceCapture() {
    // A new revision makes every ticket from an earlier capture stale, so its late transcript
    // can't land in this one.
    ++captureRevision_;
    setVoiceTranscript({});
    setVoiceStatus(std::nullopt);
    setVoiceLevel(0);
    setVoicePolishing(false);
    setSendAfterDictation(false);
}

// Issued only while the draft still reads as the caller expects. The ticket pins both revisions
// for applyLateTranscript to compare.
std::optional<DictationTicket> PresentationStore::dictationTicket(const QString& expecting) const {
    if (draft_ != expecting) {
        return std::nullopt;
    }
    return DictationTicket{captureRevision_, draftRevision_};
}

bool PresentationStore::applyLateTranscript(const QString& transcript, const DictationTicket& ticket) {
    // Either change is enough to refuse: a ticket with capture 4 and draft 9 fails once the draft
    // is at 10.
    if (ticket.capture != captureRevision_ || ticket.draft != draftRevision_) {
        return false;
    }
    setDraft(transcript, activeSurface_, true);
    return true;
}

void PresentationStore::present(const PlanPreview& plan) {
    // Revisions are compared within one plan only; a plan with another id replaces the current one
    // whatever its number.
    if (plan_ && plan_->planId == plan.planId && plan.revision < plan_->revision) {
        return;
    }
    assign(plan_, std::optional<PlanPreview>(plan), &PresentationStore::planChanged);
}

platform::Outcome<PresentationError> PresentationStore::approvePlan(const QString& planId, qint64 revision) {
    if (!plan_ || plan_->planId != planId) {
        return PresentationError{PresentationError::unknownPlan};
    }
    // The approval must name the exact revision held, so nobody approves content they haven't
    // seen.
    if (plan_->revision != revision) {
        return PresentationError::stale(revision, plan_->revision);
    }
    // Approving again succeeds without a second signal.
    if (!plan_->approved) {
        plan_->approved = true;
        emit planChanged();
    }
    return {};
}
