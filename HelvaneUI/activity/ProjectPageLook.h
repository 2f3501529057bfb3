#pragma once

#include "HelvaneKit/connect/WorkspaceSnapshot.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <set>

// What the desktop's page of one project shows: whether it is shared, the
// counters of its agents, and on the Activity tab its agents by where they
// run, each group cut to three rows until the user unfolds it.
namespace projectpagelook {

// A group of more than this many agents is folded to this many.
constexpr qsizetype foldedRows = 3;

// "Shared project · N members" (no singular), or "Private project".
QString sharingLine(const ProjectRow& project);
// The snapshot's agents of the project, by exact id, in snapshot order.
QList<AgentRow> agentsOf(const WorkspaceSnapshot& snapshot, const QString& projectId);
// [value, label] of the agents, those working, and those done.
QVariantList strip(const QList<AgentRow>& agents);
// "1 resource", "N resources".
QString countText(qsizetype agents);
// The first word of the provider's display name: "AWS" for Bedrock.
QString rowTitle(ProviderKind provider);
// "✓" when done, "›" while active, else the state's label.
QString rowTrailing(TaskState state);
// {id, title, subtitle, trailing, provider, running, accessibleLabel}.
QVariantMap rowEntry(const AgentRow& agent);
// {environment, count, rows, fold}: the environment's name as shown, the
// rows shown, and the fold
// button's text ("+ N more", "Show less"; empty for a short group).
QVariantMap groupEntry(const WorkspaceSnapshot::AgentGroup& group, bool unfolded);

}  // namespace projectpagelook
