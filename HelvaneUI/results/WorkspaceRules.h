#pragma once

#include "HelvaneKit/connect/WorkspaceSnapshot.h"
#include "HelvaneKit/conversation/ProjectScope.h"
#include "HelvaneUI/foundation/AssistantActivity.h"

#include <QList>
#include <QString>

#include <optional>

// The rules of the desktop workspace screen: which projects the sidebar
// lists for a search, which row is selected and what mark it ends with,
// and what the header's mark and counts say.
namespace workspacerules {

// The projects whose name holds the query, case folded, in snapshot order;
// every project for an empty query. The query is taken as typed: a lone
// space finds only names with a space.
QList<ProjectRow> filtered(const QList<ProjectRow>& projects, const QString& query);

// The row of the selected project scope, by its id alone (the scope may
// carry an older name); none under "Auto".
bool isSelected(const ProjectRow& project, const ProjectScope& scope);

enum class Trailing {
    none,
    // The raised hand: something waits for the user.
    needsYou,
    // A live dot and the number of active agents.
    active
};
Trailing trailingOf(const ProjectRow& project);

// "<name>, <active count> active".
QString accessibleLabel(const ProjectRow& project);

// Waiting for the user (in the snapshot or at the attention center) before
// working before idle; with no snapshot only the attention center counts.
AssistantActivity activity(const std::optional<WorkspaceSnapshot>& snapshot, qint64 attentionNeedsYou);

// The header's live counts: the snapshot's, the attention center's ready
// and needs-you counts added.
ProjectProjection::Counters headerCounts(const WorkspaceSnapshot& snapshot, qint64 attentionReady,
                                         qint64 attentionNeedsYou);

}  // namespace workspacerules
