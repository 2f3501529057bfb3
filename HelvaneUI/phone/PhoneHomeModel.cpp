/*
 * Derives the home screen's rows, counters and texts from a stored snapshot and turns taps into
 * routes. Setters store first and signal afterwards, and the getters compute their lists on
 * demand. Project rows, the footer and project taps all depend on the same limit. Routes leave
 * through a single callback.
 */
#include "HelvaneUI/phone/PhoneHomeModel.h"

#include "HelvaneKit/following/BrandAssetRegistry.h"
#include "HelvaneUI/foundation/AssistantActivity.h"
#include "HelvaneUI/foundation/ProvenanceName.h"

#include <algorithm>

namespace {

// The common shape of item and project rows; project rows add their marks afterwards.
QVariantMap rowOf(const QString& id, const QString& title, const QString& subtitle, const QString& glyph,
                  bool separator) {
    return {{QStringLiteral("id"), id},
            {QStringLiteral("title"), title},
            {QStringLiteral("subtitle"), subtitle},
            {QStringLiteral("glyph"), glyph},
            {QStringLiteral("separator"), separator}};
}

}  // namespace

PhoneHomeModel::PhoneHomeModel(QObject* parent) : QObject(parent) {}

void PhoneHomeModel::setSnapshot(const WorkspaceSnapshot& snapshot) {
    snapshot_ = snapshot;
    // The counts are taken once per snapshot and before the signal, because listeners read them as
    // soon as it is emitted.
    counts_ = snapshot_.counters();
    emit shownChanged();
}

void PhoneHomeModel::setDateLine(const QString& dateLine) {
    if (dateLine_ != dateLine) {
        dateLine_ = dateLine;
        emit dateLineChanged();
    }
}

void PhoneHomeModel::setMaxProjects(int maxProjects) {
    if (maxProjects_ != maxProjects) {
        maxProjects_ = maxProjects;
        emit shownChanged();
    }
}

QString PhoneHomeModel::activity() const {
    return assistantactivity::rawValue(assistantactivity::from(working(), needsYou()));
}

QString PhoneHomeModel::provenance() const {
    return provenanceName(snapshot_.provenance);
}

QVariantList PhoneHomeModel::counters() const {
    return {QVariant(QStringList{QString::number(counts_.resources), QStringLiteral("Resources")}),
            QVariant(QStringList{QString::number(counts_.working), QStringLiteral("Working")}),
            QVariant(QStringList{QString::number(counts_.ready), QStringLiteral("Ready")})};
}

QVariantList PhoneHomeModel::itemRows(bool needsYou) const {
    // Items are filtered before rows are made, since the separator depends on which matching item
    // comes last. If the first and third of three items need the user, the first has a separator
    // and the third has none. The pointers refer into the snapshot, which stays unchanged during
    // this call.
    QList<const ReadyItem*> items;
    for (const ReadyItem& item : snapshot_.ready) {
        if (item.needsYou == needsYou) {
            items.append(&item);
        }
    }
    QVariantList rows;
    for (qsizetype at = 0; at < items.size(); ++at) {
        const ReadyItem& item = *items.at(at);
        rows.append(rowOf(item.id, item.title, item.detail, item.glyph, at + 1 < items.size()));
    }
    return rows;
}

QList<ProjectRow> PhoneHomeModel::shownProjects() const {
    // The clamp keeps the count valid for first(): a limit of 5 with 3 projects gives 3, and a
    // limit of -2 gives 0.
    return snapshot_.projects.first(std::clamp<qsizetype>(maxProjects_, 0, snapshot_.projects.size()));
}

QVariantList PhoneHomeModel::projectRows() const {
    const QList<ProjectRow> shown = shownProjects();
    QVariantList rows;
    for (qsizetype at = 0; at < shown.size(); ++at) {
        const ProjectRow& project = shown.at(at);
        QVariantMap row = rowOf(project.id, project.name, project.summary, project.glyph, at + 1 < shown.size());
        QStringList marks;
        for (const ProviderKind kind :
             project.activeProviders.first(std::min<qsizetype>(shownProviders, project.activeProviders.size()))) {
            marks.append(BrandAssetRegistry::asset(kind).id);
        }
        row.insert(QStringLiteral("marks"), marks);
        rows.append(row);
    }
    return rows;
}

QString PhoneHomeModel::projectsFooter() const {
    const qsizetype total = snapshot_.projects.size();
    // The limit is floored at zero as in the shown list, so an empty workspace has no footer even
    // with a negative limit.
    if (total <= std::max(0, maxProjects_)) {
        return QString();
    }
    // The number is the total, not the hidden remainder: 8 projects with a limit of 5 reads "8
    // projects".
    return QString::number(total) + QStringLiteral(" projects · search to find the rest");
}

QVariantMap PhoneHomeModel::texts() {
    return {{QStringLiteral("title"), QStringLiteral("Home")},
            {QStringLiteral("search"), QStringLiteral("Search")},
            {QStringLiteral("account"), QStringLiteral("Account and settings")},
            {QStringLiteral("needsYouHeader"), QStringLiteral("Needs you")},
            {QStringLiteral("projectsHeader"), QStringLiteral("Projects")},
            {QStringLiteral("readyHeader"), QStringLiteral("Ready for you")},
            {QStringLiteral("review"), QStringLiteral("Review")}};
}

void PhoneHomeModel::openConversation() const {
    send(phoneroute::Conversation{});
}

void PhoneHomeModel::review() const {
    send(phoneroute::Approval{});
}

void PhoneHomeModel::openProject(int index) const {
    // The index counts within the limited list that the rows were built from; one outside it sends
    // nothing.
    const QList<ProjectRow> shown = shownProjects();
    if (index >= 0 && index < shown.size()) {
        send(phoneroute::Project{shown.at(index)});
    }
}

void PhoneHomeModel::openReady() const {
    send(phoneroute::Ready{});
}

void PhoneHomeModel::send(const PhoneRoute& route) const {
    if (go_) {
        go_(route);
    }
}
