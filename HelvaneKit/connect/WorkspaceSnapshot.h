#pragma once

#include "HelvaneKit/connect/AgentRow.h"
#include "HelvaneKit/connect/DataProvenance.h"
#include "HelvaneKit/connect/ExecutionEnvironment.h"
#include "HelvaneKit/connect/Member.h"
#include "HelvaneKit/connect/ProjectRow.h"
#include "HelvaneKit/connect/ReadyItem.h"
#include "HelvaneKit/contracts/ProjectProjection.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

// The whole workspace at one moment, as the workspace screens show it. Its
// counters and groupings are worked out afresh on each call.
struct WorkspaceSnapshot {
    // One environment's agents, in the order the project screens list them.
    using AgentGroup = std::pair<ExecutionEnvironment, QList<AgentRow>>;

    DataProvenance provenance;
    // In display order.
    QList<ProjectRow> projects;
    // In the source's order.
    QList<AgentRow> agents;
    QList<Member> members;
    // In display order.
    QList<ReadyItem> ready;
    // The connection's state, shown as it stands.
    QString connection;

    // Every agent (resources), the active ones (working), the ready items
    // that are simply ready (ready), and the ready items that wait for the
    // user together with the agents waiting for a sign-in or an approval
    // (needsYou).
    ProjectProjection::Counters counters() const;

    // The agents of one project (of the workspace when none is given) by
    // environment in the order local, shared, founder runner, Bedrock, empty
    // groups left out; in each group first those that wait for the user or
    // failed, then those at work, then the rest, equal ones in the
    // snapshot's order.
    QList<AgentGroup> groupedAgents(const std::optional<QString>& projectId) const;

    bool operator==(const WorkspaceSnapshot&) const = default;
};

size_t qHash(const WorkspaceSnapshot& snapshot, size_t seed = 0);
