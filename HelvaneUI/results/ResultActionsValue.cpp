/*
 * Passes a control's press on to the host's callbacks, first checking which payload it holds and
 * reading the ids and versions from it. A payload of the wrong type, or a callback the host did
 * not give, makes the call do nothing.
 */
#include "ResultActionsValue.h"

// Every default value shares one record without callbacks.
ResultActionsValue::ResultActionsValue() {
    // Equality compares the pointers, so sharing one record makes default values equal to each
    // other; a record apiece would make them differ.
    static const auto none = std::make_shared<const ResultActions>();
    actions_ = none;
}

ResultActionsValue::ResultActionsValue(ResultActions actions)
    : actions_(std::make_shared<const ResultActions>(std::move(actions))) {}

void ResultActionsValue::approve(const ResultPayloadValue& payload) const {
    if (const auto* approval = std::get_if<ApprovalCardData>(&payload.data().payload)) {
        actions_->approve(approval->approvalId, approval->targetVersion);
    } else if (const auto* plan = std::get_if<PlanData>(&payload.data().payload)) {
        actions_->approve(plan->planId, plan->revision);
    }
}

void ResultActionsValue::decline(const ResultPayloadValue& payload) const {
    if (const auto* approval = std::get_if<ApprovalCardData>(&payload.data().payload)) {
        actions_->decline(approval->approvalId);
    }
}

void ResultActionsValue::openSecure(const ResultPayloadValue& payload) const {
    if (const auto* approval = std::get_if<ApprovalCardData>(&payload.data().payload)) {
        actions_->openSecure(approval->approvalId);
    }
}

// Unlike approve(), this ignores a plan payload.
void ResultActionsValue::confirm(const ResultPayloadValue& payload) const {
    if (const auto* approval = std::get_if<ApprovalCardData>(&payload.data().payload)) {
        // The two ways exclude each other: when a secure surface is needed but the host gave no
        // openSecure, nothing happens and approve is not tried instead.
        if (approval->requiresSecureSurface) {
            actions_->openSecure(approval->approvalId);
        } else {
            actions_->approve(approval->approvalId, approval->targetVersion);
        }
    }
}

void ResultActionsValue::toggleReviewed(const QString& draftId) const {
    actions_->toggleReviewed(draftId);
}
