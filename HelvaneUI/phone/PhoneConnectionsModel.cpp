/*
 * Turns a project's connections and skills into row maps for display. Each setter replaces one
 * input and emits the same shownChanged, so they can be called in any order, and filling all four
 * signals four times. Nothing is cached: the rows, subtitle and provenance are worked out on each
 * call from the inputs held at that moment.
 */
#include "HelvaneUI/phone/PhoneConnectionsModel.h"

#include "HelvaneUI/foundation/ProvenanceName.h"
#include "HelvaneUI/phone/PhoneListing.h"

PhoneConnectionsModel::PhoneConnectionsModel(QObject* parent) : QObject(parent) {}

void PhoneConnectionsModel::setProjectName(const QString& projectName) {
    // Signals without comparing, as the other setters do, so setting an equal value still
    // announces a change.
    projectName_ = projectName;
    emit shownChanged();
}

void PhoneConnectionsModel::setConnections(const QList<PhoneConnection>& connections) {
    connections_ = connections;
    emit shownChanged();
}

void PhoneConnectionsModel::setSkills(const QList<PhoneSkill>& skills) {
    skills_ = skills;
    emit shownChanged();
}

void PhoneConnectionsModel::setProvenance(const DataProvenance& provenance) {
    provenance_ = provenance;
    emit shownChanged();
}

QString PhoneConnectionsModel::title() {
    return QStringLiteral("Connections");
}

// "Atlas" gives "Atlas · project-scoped"; an empty name leaves the dot and the words after it.
QString PhoneConnectionsModel::subtitle() const {
    return projectName_ + QStringLiteral(" \u00B7 project-scoped");
}

QString PhoneConnectionsModel::provenance() const {
    return provenanceName(provenance_);
}

// Rows keep the order of the connections, and no connections give an empty list. The result is a
// copy, so a later setter does not alter rows already handed out.
QVariantList PhoneConnectionsModel::connectionRows() const {
    QVariantList rows;
    // Counts by index because the separator depends on the row's position and the number of rows.
    for (qsizetype at = 0; at < connections_.size(); ++at) {
        const PhoneConnection& connection = connections_.at(at);
        // Status and healthy are passed on side by side and neither is derived from the other, so
        // whoever fills the connection must keep the text and the flag in agreement.
        rows.append(QVariantMap{{QStringLiteral("id"), connection.id},
                                {QStringLiteral("brand"), connection.brand},
                                {QStringLiteral("title"), connection.name},
                                {QStringLiteral("subtitle"), connection.detail},
                                {QStringLiteral("status"), connection.status},
                                {QStringLiteral("healthy"), connection.healthy},
                                {QStringLiteral("separator"), phonelisting::separated(at, connections_.size())}});
    }
    return rows;
}

// Uses the same title, subtitle and separator keys as the connection rows, but a symbol in place
// of the brand, and no status.
QVariantList PhoneConnectionsModel::skillRows() const {
    QVariantList rows;
    for (qsizetype at = 0; at < skills_.size(); ++at) {
        const PhoneSkill& skill = skills_.at(at);
        rows.append(QVariantMap{{QStringLiteral("id"), skill.id},
                                {QStringLiteral("symbol"), skill.symbol},
                                {QStringLiteral("title"), skill.name},
                                {QStringLiteral("subtitle"), skill.detail},
                                {QStringLiteral("separator"), phonelisting::separated(at, skills_.size())}});
    }
    return rows;
}

QVariantMap PhoneConnectionsModel::texts() {
    // The accounts footer promises owner and scope. PhoneConnection has no separate fields for
    // them, so its detail text has to name both.
    return {
        {QStringLiteral("accountsHeader"), QStringLiteral("Accounts")},
        {QStringLiteral("accountsFooter"),
         QStringLiteral("Credentials are never displayed. Each connection shows its owner and scope.")},
        {QStringLiteral("skillsHeader"), QStringLiteral("Tools & skills")},
        {QStringLiteral("skillsFooter"),
         QStringLiteral(
             "Connections are authorized accounts; skills are versioned instructions. They are managed separately.")},
        {QStringLiteral("findTool"), QStringLiteral("Find a tool")}};
}

void PhoneConnectionsModel::findTool() const {
    // With no callback set the call does nothing, since an empty std::function would throw.
    if (onFindTool_) {
        onFindTool_();
    }
}
