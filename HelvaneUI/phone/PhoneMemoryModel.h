#pragma once

#include "HelvaneKit/connect/DataProvenance.h"
#include "HelvaneKit/contracts/PlanPreview.h"
#include "HelvaneUI/phone/PhoneNightShiftModel.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The latest checkpoint of a project's memory: its title, when it was
// taken as the host words it, and its items, each done or not.
struct PhoneCheckpoint {
    QString title;
    QString time;
    QList<PhoneTodo> items;

    bool operator==(const PhoneCheckpoint&) const = default;
};

// A decision taken in a project, with its detail.
struct PhoneDecision {
    QString title;
    QString detail;

    bool operator==(const PhoneDecision&) const = default;
};

// What the phone's memory screen shows of a project's shared memory: the
// latest checkpoint, the shared plan and the decisions, each in the order
// given. It only shows: nothing on it reacts to a tap.
class PhoneMemoryModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY shownChanged)
    Q_PROPERTY(QString back READ back NOTIFY shownChanged)
    Q_PROPERTY(QString provenance READ provenance NOTIFY shownChanged)
    // "Latest checkpoint · " and the checkpoint's time.
    Q_PROPERTY(QString checkpointTime READ checkpointTime NOTIFY shownChanged)
    Q_PROPERTY(QString checkpointTitle READ checkpointTitle NOTIFY shownChanged)
    // One entry per item by position: {text, done, symbol}.
    Q_PROPERTY(QVariantList checkpointItems READ checkpointItems NOTIFY shownChanged)
    Q_PROPERTY(QString planHeader READ planHeader NOTIFY shownChanged)
    // One entry per step by position: {provider, title, subtitle, separator}.
    Q_PROPERTY(QVariantList plan READ planRows NOTIFY shownChanged)
    // One entry per decision by position: {title, subtitle, separator}.
    Q_PROPERTY(QVariantList decisions READ decisionRows NOTIFY shownChanged)
    // The screen's fixed texts: decisionsHeader.
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)

public:
    explicit PhoneMemoryModel(QObject* parent = nullptr);

    void setProjectName(const QString& projectName);
    void setCheckpoint(const PhoneCheckpoint& checkpoint);
    void setPlan(const QList<PlanPreview::Item>& plan);
    void setPlanWhen(const QString& planWhen);
    void setDecisions(const QList<PhoneDecision>& decisions);
    void setProvenance(const DataProvenance& provenance);

    static QString title();
    QString subtitle() const;
    QString back() const { return projectName_; }
    QString provenance() const;
    QString checkpointTime() const;
    QString checkpointTitle() const { return checkpoint_.title; }
    QVariantList checkpointItems() const;
    QString planHeader() const;
    QVariantList planRows() const;
    QVariantList decisionRows() const;
    static QVariantMap texts();

signals:
    void shownChanged();

private:
    QString projectName_;
    PhoneCheckpoint checkpoint_;
    QList<PlanPreview::Item> plan_;
    QString planWhen_;
    QList<PhoneDecision> decisions_;
    DataProvenance provenance_;
};
