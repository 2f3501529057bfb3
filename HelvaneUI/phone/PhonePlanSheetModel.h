#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

class PresentationStore;

// What the phone's plan approval sheet shows of the plan the user's AI
// proposes, read from the conversation store whenever the plan changes:
// its summary, cost note and steps, and whether it is approved. "Approve
// plan" approves the plan shown through the store; a plan the store no
// longer holds at that revision changes nothing and says nothing. "Review
// details" goes to the host's callback and approves nothing.
class PhonePlanSheetModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasPlan READ hasPlan NOTIFY shownChanged)
    Q_PROPERTY(QString summary READ summary NOTIFY shownChanged)
    Q_PROPERTY(QString costNote READ costNote NOTIFY shownChanged)
    // One entry per step by position: {provider, title, subtitle, separator}.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY shownChanged)
    Q_PROPERTY(bool approved READ approved NOTIFY shownChanged)
    // The sheet's fixed texts: needsYou, approve, review, approvedLabel.
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)

public:
    explicit PhonePlanSheetModel(QObject* parent = nullptr);

    void setStore(PresentationStore* store);
    void setOnReview(std::function<void()> onReview);

    bool hasPlan() const;
    QString summary() const;
    QString costNote() const;
    QVariantList rows() const;
    bool approved() const;
    static QVariantMap texts();

    Q_INVOKABLE void approve();
    Q_INVOKABLE void review();

signals:
    void shownChanged();

private:
    QPointer<PresentationStore> store_;
    std::function<void()> onReview_;
};
