/*
 * Stateless rules that turn snapshot data, the search text and the attention center's counts into
 * what the sidebar and header show. Nothing is kept between calls, so equal inputs give equal
 * answers.
 */
#include "HelvaneUI/results/WorkspaceRules.h"

#include <algorithm>
#include <climits>

namespace workspacerules {

QList<ProjectRow> filtered(const QList<ProjectRow>& projects, const QString& query) {
    if (query.isEmpty()) {
        return projects;
    }
    QList<ProjectRow> kept;
    for (const ProjectRow& project : projects) {
        if (project.name.contains(query, Qt::CaseInsensitive)) {
            kept.append(project);
        }
    }
    return kept;
}

bool isSelected(const ProjectRow& project, const ProjectScope& scope) {
    return scope.isProject() && scope.projectId() == project.id;
}

Trailing trailingOf(const ProjectRow& project) {
    // Waiting outranks running: a project with needsYou 1 and activeCount 3 gets the needsYou
    // mark, and its active count is not the trailing mark.
    if (project.needsYou >= 1) {
        return Trailing::needsYou;
    }
    return project.activeCount >= 1 ? Trailing::active : Trailing::none;
}

QString accessibleLabel(const ProjectRow& project) {
    return project.name + QStringLiteral(", ") + QString::number(project.activeCount) + QStringLiteral(" active");
}

AssistantActivity activity(const std::optional<WorkspaceSnapshot>& snapshot, qint64 attentionNeedsYou) {
    // Without a snapshot the counters start from their defaults, so only attentionNeedsYou can
    // raise the result.
    const ProjectProjection::Counters counters = snapshot ? snapshot->counters() : ProjectProjection::Counters();
    const qint64 needsYou = counters.needsYou + attentionNeedsYou;
    // The sums are capped before the narrowing to int; a count of 3000000000 becomes INT_MAX
    // instead of wrapping to a negative number.
    return assistantactivity::from(int(std::min<qint64>(counters.working, INT_MAX)),
                                   int(std::min<qint64>(needsYou, INT_MAX)));
}

ProjectProjection::Counters headerCounts(const WorkspaceSnapshot& snapshot, qint64 attentionReady,
                                         qint64 attentionNeedsYou) {
    ProjectProjection::Counters counters = snapshot.counters();
    counters.ready += attentionReady;
    counters.needsYou += attentionNeedsYou;
    return counters;
}

}  // namespace workspacerules
