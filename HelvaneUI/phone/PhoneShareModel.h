#pragma once

#include "HelvaneKit/connect/DataProvenance.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// One owner of a jointly owned connection and whether they approved its
// direct grant.
struct PhoneShareOwner {
    QString name;
    bool approved = false;

    bool operator==(const PhoneShareOwner&) const = default;
};

// What the phone's share screen shows of a request to use a jointly owned
// connection in another project: who approved the direct grant so far and,
// as the other way, result-only delegation. It changes no approval and
// calls nothing back.
class PhoneShareModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY shownChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY shownChanged)
    Q_PROPERTY(QString back READ back CONSTANT)
    Q_PROPERTY(QString provenance READ provenance NOTIFY shownChanged)
    // The connection's mark in the brand registry, "custom" for an id it
    // does not hold.
    Q_PROPERTY(QString mark READ mark NOTIFY shownChanged)
    // Whether every owner approved; never for a request with no owners.
    Q_PROPERTY(bool allApproved READ allApproved NOTIFY shownChanged)
    // The head's state: its text and symbol.
    Q_PROPERTY(QString approvalText READ approvalText NOTIFY shownChanged)
    Q_PROPERTY(QString approvalSymbol READ approvalSymbol NOTIFY shownChanged)
    // One entry per owner by position: {name, approved, symbol, separator}.
    Q_PROPERTY(QVariantList owners READ ownerRows NOTIFY shownChanged)
    Q_PROPERTY(QString delegationNote READ delegationNote NOTIFY shownChanged)
    // The screen's fixed texts: direct, approvalsHeader, approvalsFooter,
    // delegationHeader, delegationTerms, request.
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)

public:
    explicit PhoneShareModel(QObject* parent = nullptr);

    void setBrand(const QString& brand);
    void setTitle(const QString& title);
    void setOwners(const QList<PhoneShareOwner>& owners);
    void setDestination(const QString& destination);
    void setDelegationNote(const QString& note);
    void setProvenance(const DataProvenance& provenance);

    QString title() const { return title_; }
    // "Jointly owned · use in " + the destination + "?", also when empty.
    QString subtitle() const;
    static QString back();
    QString provenance() const;
    QString mark() const;
    bool allApproved() const;
    QString approvalText() const;
    QString approvalSymbol() const;
    QVariantList ownerRows() const;
    QString delegationNote() const { return delegationNote_; }
    static QVariantMap texts();

signals:
    void shownChanged();

private:
    QString brand_;
    QString title_;
    QList<PhoneShareOwner> owners_;
    QString destination_;
    QString delegationNote_;
    DataProvenance provenance_;
};
