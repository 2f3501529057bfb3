/*
 * Turns a workspace snapshot into the values the home page's QML can read: lists, maps and plain
 * text. The project list, the header's total and the line of projects left out take their cut from
 * one helper, so they agree for the same snapshot and limit. Nothing is kept between calls.
 */
#include "HelvaneUI/activity/HomeLook.h"

#include "HelvaneUI/foundation/HexColor.h"

#include <algorithm>

namespace {

constexpr qsizetype trailLength = 3;

qsizetype shownCount(const WorkspaceSnapshot& snapshot, int maxProjects) {
    // `first` may not be asked for more than the list holds, so the limit is held to its size:
    // with 12 projects, 8 gives 8, 20 gives 12 and -1 gives 0.
    return std::clamp<qsizetype>(maxProjects, 0, snapshot.projects.size());
}

}  // namespace

namespace homelook {

QVariantList strip(const ProjectProjection::Counters& counters) {
    return {QVariant(QStringList{QString::number(counters.resources), QStringLiteral("Resources")}),
            QVariant(QStringList{QString::number(counters.working), QStringLiteral("Working")}),
            QVariant(QStringList{QString::number(counters.ready), QStringLiteral("Ready")})};
}

QList<ProjectRow> shownProjects(const WorkspaceSnapshot& snapshot, int maxProjects) {
    return snapshot.projects.first(shownCount(snapshot, maxProjects));
}

QString projectsTrailing(const WorkspaceSnapshot& snapshot, int maxProjects) {
    const bool cut = shownCount(snapshot, maxProjects) < snapshot.projects.size();
    return cut ? QString::number(snapshot.projects.size()) : QString();
}

QString moreLine(const WorkspaceSnapshot& snapshot, int maxProjects) {
    // With 12 projects and a limit of 8 this is 4, while `projectsTrailing` gives the full 12.
    const qsizetype left = snapshot.projects.size() - shownCount(snapshot, maxProjects);
    return left > 0 ? QStringLiteral("+ %1 more · search in workspace").arg(left) : QString();
}

QStringList trailProviders(const ProjectRow& project) {
    QStringList providers;
    // The smaller of the two lengths keeps `first` inside the list: one active provider yields a
    // list of one.
    for (const ProviderKind provider :
         project.activeProviders.first(std::min(trailLength, project.activeProviders.size()))) {
        providers << provider.rawValue();
    }
    return providers;
}

// `needsYou` is a count in the row but a flag in the entry: 0 gives false, 1 or 3 gives true.
QVariantMap projectEntry(const ProjectRow& project) {
    return {{QStringLiteral("id"), project.id},
            {QStringLiteral("name"), project.name},
            {QStringLiteral("summary"), project.summary},
            {QStringLiteral("glyph"), project.glyph},
            {QStringLiteral("providers"), trailProviders(project)},
            {QStringLiteral("needsYou"), project.needsYou >= 1}};
}

QVariantMap readyEntry(const ReadyItem& item) {
    return {{QStringLiteral("id"), item.id},
            {QStringLiteral("title"), item.title},
            {QStringLiteral("detail"), item.detail},
            {QStringLiteral("glyph"), item.glyph},
            {QStringLiteral("needsYou"), item.needsYou}};
}

QColor readyTint(bool needsYou, const QColor& warning) {
    return needsYou ? warning : hexColor(0x86A8E0, 1);
}

}  // namespace homelook
