/*
 * Holds the values a host sets and derives the screen's texts and rows from them on each read,
 * caching nothing. The setters share one signal, so a single change makes QML read every property
 * notified by it again. Rows come out as plain maps, with the plan's built by the helper in
 * phonelisting.
 */
#include "HelvaneUI/phone/PhoneMemoryModel.h"

#include "HelvaneUI/foundation/ProvenanceName.h"
#include "HelvaneUI/phone/PhoneListing.h"

PhoneMemoryModel::PhoneMemoryModel(QObject* parent) : QObject(parent) {}

// The name feeds both subtitle and back. The signal goes out even when the value is unchanged, as
// in the other setters here.
void PhoneMemoryModel::setProjectName(const QString& projectName) {
    projectName_ = projectName;
    emit shownChanged();
}

void PhoneMemoryModel::setCheckpoint(const PhoneCheckpoint& checkpoint) {
    checkpoint_ = checkpoint;
    emit shownChanged();
}

void PhoneMemoryModel::setPlan(const QList<PlanPreview::Item>& plan) {
    plan_ = plan;
    emit shownChanged();
}

void PhoneMemoryModel::setPlanWhen(const QString& planWhen) {
    planWhen_ = planWhen;
    emit shownChanged();
}

void PhoneMemoryModel::setDecisions(const QList<PhoneDecision>& decisions) {
    decisions_ = decisions;
    emit shownChanged();
}

void PhoneMemoryModel::setProvenance(const DataProvenance& provenance) {
    provenance_ = provenance;
    emit shownChanged();
}

QString PhoneMemoryModel::title() {
    return QStringLiteral("Project brain");
}

QString PhoneMemoryModel::subtitle() const {
    return projectName_ + QStringLiteral(" \u00B7 shared decisions and checkpoints");
}

QString PhoneMemoryModel::provenance() const {
    return provenanceName(provenance_);
}

// The time goes in through a single arg call, so a "%1" inside it is not replaced again.
QString PhoneMemoryModel::checkpointTime() const {
    return QStringLiteral("Latest checkpoint \u00B7 %1").arg(checkpoint_.time);
}

QVariantList PhoneMemoryModel::checkpointItems() const {
    QVariantList items;
    for (const PhoneTodo& item : checkpoint_.items) {
        // The entries carry no separator, unlike the plan and decision rows. An open item gets a
        // dashed circle here, where the night shift list uses a plain one.
        items.append(QVariantMap{{QStringLiteral("text"), item.title},
                                 {QStringLiteral("done"), item.done},
                                 {QStringLiteral("symbol"), item.done ? QStringLiteral("checkmark.circle.fill")
                                                                      : QStringLiteral("circle.dashed")}});
    }
    return items;
}

// A planWhen of "Tonight" gives "Tonight · shared plan"; while it is empty the header starts with
// the space and the dot.
QString PhoneMemoryModel::planHeader() const {
    return planWhen_ + QStringLiteral(" \u00B7 shared plan");
}

QVariantList PhoneMemoryModel::planRows() const {
    return phonelisting::planRows(plan_);
}

QVariantList PhoneMemoryModel::decisionRows() const {
    QVariantList rows;
    // Counts by index because the separator depends on the position: of two decisions the first
    // gets one and the last does not.
    for (qsizetype at = 0; at < decisions_.size(); ++at) {
        const PhoneDecision& decision = decisions_.at(at);
        rows.append(QVariantMap{{QStringLiteral("title"), decision.title},
                                {QStringLiteral("subtitle"), decision.detail},
                                {QStringLiteral("separator"), phonelisting::separated(at, decisions_.size())}});
    }
    return rows;
}

QVariantMap PhoneMemoryModel::texts() {
    return {{QStringLiteral("decisionsHeader"), QStringLiteral("Decisions")}};
}
