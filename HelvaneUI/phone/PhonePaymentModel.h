#pragma once

#include "HelvaneKit/connect/DataProvenance.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// What the phone's payment sheet shows of a payment an agent asks to make:
// who is paid and how much, a note, the payment method and the budget. The
// amount is shown as the host wrote it. Neither button of the sheet does
// anything: a host that takes the approval must have it signed as an action
// proof of the crypto core, and this desktop offers no biometric check.
class PhonePaymentModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The payee's mark in the brand registry, "custom" for an id it does
    // not hold.
    Q_PROPERTY(QString mark READ mark NOTIFY shownChanged)
    Q_PROPERTY(QString merchant READ merchant NOTIFY shownChanged)
    Q_PROPERTY(QString amount READ amount NOTIFY shownChanged)
    Q_PROPERTY(QString note READ note NOTIFY shownChanged)
    Q_PROPERTY(QString method READ method NOTIFY shownChanged)
    Q_PROPERTY(QString provenance READ provenance NOTIFY shownChanged)
    // The sheet's fixed texts: needsYou, payWith, budget, projectBudget,
    // confirm, notNow.
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)

public:
    explicit PhonePaymentModel(QObject* parent = nullptr);

    void setBrand(const QString& brand);
    void setMerchant(const QString& merchant);
    void setAmount(const QString& amount);
    void setNote(const QString& note);
    void setMethod(const QString& method);
    void setProvenance(const DataProvenance& provenance);

    QString mark() const;
    QString merchant() const { return merchant_; }
    QString amount() const { return amount_; }
    QString note() const { return note_; }
    QString method() const { return method_; }
    QString provenance() const;
    static QVariantMap texts();

signals:
    void shownChanged();

private:
    QString brand_;
    QString merchant_;
    QString amount_;
    QString note_;
    QString method_;
    DataProvenance provenance_;
};
