/*
 * Turns the stored facts of one share request into the texts, symbols and rows that QML binds to.
 * The setters only store and emit; the getters work out their result on every read, so nothing
 * derived can go stale. One signal, shownChanged, serves all the changing properties, so any
 * setter makes QML read every bound one again. The setters may run in any order.
 */
#include "HelvaneUI/phone/PhoneShareModel.h"

#include "HelvaneUI/foundation/ProvenanceName.h"
#include "HelvaneUI/phone/PhoneListing.h"

#include <algorithm>

namespace {

QString approvedSymbol(bool approved) {
    return approved ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle");
}

}  // namespace

PhoneShareModel::PhoneShareModel(QObject* parent) : QObject(parent) {}

// Emits even when the value is the same, as the other setters do; a caller that sets five values
// causes five rounds of reads.
void PhoneShareModel::setBrand(const QString& brand) {
    brand_ = brand;
    emit shownChanged();
}

void PhoneShareModel::setTitle(const QString& title) {
    title_ = title;
    emit shownChanged();
}

void PhoneShareModel::setOwners(const QList<PhoneShareOwner>& owners) {
    owners_ = owners;
    emit shownChanged();
}

void PhoneShareModel::setDestination(const QString& destination) {
    destination_ = destination;
    emit shownChanged();
}

void PhoneShareModel::setDelegationNote(const QString& note) {
    delegationNote_ = note;
    emit shownChanged();
}

void PhoneShareModel::setProvenance(const DataProvenance& provenance) {
    provenance_ = provenance;
    emit shownChanged();
}

QString PhoneShareModel::subtitle() const {
    return QStringLiteral("Jointly owned \u00B7 use in ") + destination_ + QStringLiteral("?");
}

QString PhoneShareModel::back() {
    return QStringLiteral("Connections");
}

QString PhoneShareModel::provenance() const {
    return provenanceName(provenance_);
}

QString PhoneShareModel::mark() const {
    return phonelisting::brandMark(brand_);
}

// std::all_of is true for an empty range, so the emptiness test has to stand beside it. With two
// owners and one approval this is false until the second approves.
bool PhoneShareModel::allApproved() const {
    // Nobody's approval is not everyone's: a request with no owners waits.
    return !owners_.isEmpty() &&
           std::all_of(owners_.begin(), owners_.end(), [](const PhoneShareOwner& owner) { return owner.approved; });
}

QString PhoneShareModel::approvalText() const {
    return allApproved() ? QStringLiteral("Both owners approved") : QStringLiteral("Waiting for both owners");
}

// The waiting head shows a clock, while a waiting owner's row shows an empty circle; once
// approved, both take their symbol from approvedSymbol.
QString PhoneShareModel::approvalSymbol() const {
    return allApproved() ? approvedSymbol(true) : QStringLiteral("clock");
}

// Rows keep the order of owners_. The separator flag depends on the position and the count, so the
// whole list is rebuilt on each read.
QVariantList PhoneShareModel::ownerRows() const {
    QVariantList rows;
    for (qsizetype at = 0; at < owners_.size(); ++at) {
        const PhoneShareOwner& owner = owners_.at(at);
        rows.append(QVariantMap{{QStringLiteral("name"), owner.name},
                                {QStringLiteral("approved"), owner.approved},
                                {QStringLiteral("symbol"), approvedSymbol(owner.approved)},
                                {QStringLiteral("separator"), phonelisting::separated(at, owners_.size())}});
    }
    return rows;
}

QVariantMap PhoneShareModel::texts() {
    return {{QStringLiteral("direct"), QStringLiteral("Direct connection")},
            {QStringLiteral("approvalsHeader"), QStringLiteral("Approvals")},
            {QStringLiteral("approvalsFooter"), QStringLiteral("A direct grant needs every owner to approve the same "
                                                               "revision. Keys never move between projects.")},
            {QStringLiteral("delegationHeader"), QStringLiteral("Or: result-only delegation")},
            {QStringLiteral("delegationTerms"),
             QStringLiteral("Public data only \u00B7 capped spend \u00B7 no credentials shared")},
            {QStringLiteral("request"), QStringLiteral("Request research result")}};
}
