/*
 * Answers the sheet's plan properties from the store's current plan on each read, so no copy of
 * the plan is kept that could go stale. Those getters go through hasPlan and fall back to empty or
 * false values without a store or a plan. The store's planChanged is passed on as shownChanged,
 * which makes bound properties read again.
 */
#include "HelvaneUI/phone/PhonePlanSheetModel.h"

#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/phone/PhoneListing.h"

#include <utility>

PhonePlanSheetModel::PhonePlanSheetModel(QObject* parent) : QObject(parent) {}

void PhonePlanSheetModel::setStore(PresentationStore* store) {
    if (store_) {
        // Without this a replaced store would go on raising shownChanged, and setting the same
        // store twice would connect it twice.
        disconnect(store_, nullptr, this, nullptr);
    }
    store_ = store;
    if (store_) {
        connect(store_, &PresentationStore::planChanged, this, &PhonePlanSheetModel::shownChanged);
    }
    emit shownChanged();
}

void PhonePlanSheetModel::setOnReview(std::function<void()> onReview) {
    onReview_ = std::move(onReview);
}

bool PhonePlanSheetModel::hasPlan() const {
    return store_ && store_->plan().has_value();
}

QString PhonePlanSheetModel::summary() const {
    return hasPlan() ? store_->plan()->summary : QString();
}

QString PhonePlanSheetModel::costNote() const {
    return hasPlan() ? store_->plan()->costNote : QString();
}

QVariantList PhonePlanSheetModel::rows() const {
    return hasPlan() ? phonelisting::planRows(store_->plan()->items) : QVariantList();
}

bool PhonePlanSheetModel::approved() const {
    return hasPlan() && store_->plan()->approved;
}

QVariantMap PhonePlanSheetModel::texts() {
    return {{QStringLiteral("needsYou"), QStringLiteral("Needs you")},
            {QStringLiteral("approve"), QStringLiteral("Approve plan")},
            {QStringLiteral("review"), QStringLiteral("Review details")},
            {QStringLiteral("approvedLabel"), QStringLiteral("Plan approved")}};
}

void PhonePlanSheetModel::approve() {
    if (!hasPlan()) {
        return;
    }
    // A plan replaced or gone since it was drawn is refused by the store;
    // the sheet shows what the store holds by then, and says nothing more.
    const PlanPreview shown = *store_->plan();
    (void)store_->approvePlan(shown.planId, shown.revision);
}

void PhonePlanSheetModel::review() {
    if (onReview_) {
        onReview_();
    }
}
