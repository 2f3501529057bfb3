/*
 * Keeps the payment's details as ready-made strings and passes them to the sheet, with no parsing
 * or arithmetic on the way. Only the mark and the provenance are derived, on each read, from the
 * stored brand and provenance.
 */
#include "HelvaneUI/phone/PhonePaymentModel.h"

#include "HelvaneUI/foundation/ProvenanceName.h"
#include "HelvaneUI/phone/PhoneListing.h"

PhonePaymentModel::PhonePaymentModel(QObject* parent) : QObject(parent) {}

// The id is stored as given and resolved only when mark is read, so an unknown one is accepted
// here.
void PhonePaymentModel::setBrand(const QString& brand) {
    brand_ = brand;
    emit shownChanged();
}

void PhonePaymentModel::setMerchant(const QString& merchant) {
    merchant_ = merchant;
    emit shownChanged();
}

// The amount must arrive complete, currency included, because nothing here formats it.
void PhonePaymentModel::setAmount(const QString& amount) {
    amount_ = amount;
    emit shownChanged();
}

void PhonePaymentModel::setNote(const QString& note) {
    note_ = note;
    emit shownChanged();
}

void PhonePaymentModel::setMethod(const QString& method) {
    method_ = method;
    emit shownChanged();
}

void PhonePaymentModel::setProvenance(const DataProvenance& provenance) {
    provenance_ = provenance;
    emit shownChanged();
}

QString PhonePaymentModel::mark() const {
    return phonelisting::brandMark(brand_);
}

QString PhonePaymentModel::provenance() const {
    return provenanceName(provenance_);
}

// These texts don't depend on the payment, which is why the property can be constant and needs no
// signal.
QVariantMap PhonePaymentModel::texts() {
    return {{QStringLiteral("needsYou"), QStringLiteral("Needs you")},
            {QStringLiteral("payWith"), QStringLiteral("Pay with")},
            {QStringLiteral("budget"), QStringLiteral("Budget")},
            {QStringLiteral("projectBudget"), QStringLiteral("Project budget")},
            {QStringLiteral("confirm"), QStringLiteral("Confirm with Face ID")},
            {QStringLiteral("notNow"), QStringLiteral("Not now")}};
}
