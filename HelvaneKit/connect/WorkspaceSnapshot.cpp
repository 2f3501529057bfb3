/*
 * Derives totals, environment groups and a hash from a snapshot's lists without changing or
 * caching anything. Counting and sorting both classify an agent through waitsForUser, so a change
 * there moves the needsYou total and the list order together. The hash takes in the same fields
 * that the defaulted equality compares.
 */
#include "HelvaneKit/connect/WorkspaceSnapshot.h"

#include <QHashFunctions>

#include <algorithm>

namespace {

bool waitsForUser(TaskState state) {
    return state == TaskState::waitingForAuth || state == TaskState::waitingForApproval;
}

// Lower first: needing the user or failed, then at work, then the rest.
int attentionRank(TaskState state) {
    // A failed agent sorts to the front but does not add to needsYou, since counters() asks
    // waitsForUser alone.
    if (waitsForUser(state) || state == TaskState::failed) {
        return 0;
    }
    return state.isActive() ? 1 : 2;
}

}  // namespace

ProjectProjection::Counters WorkspaceSnapshot::counters() const {
    ProjectProjection::Counters counters;
    counters.resources = agents.size();
    for (const AgentRow& agent : agents) {
        counters.working += agent.state.isActive() ? 1 : 0;
        counters.needsYou += waitsForUser(agent.state) ? 1 : 0;
    }
    // An item adds to one of the two totals: two waiting agents and three items, one of them
    // needing the user, give needsYou 3 and ready 2.
    for (const ReadyItem& item : ready) {
        (item.needsYou ? counters.needsYou : counters.ready) += 1;
    }
    return counters;
}

QList<WorkspaceSnapshot::AgentGroup> WorkspaceSnapshot::groupedAgents(const std::optional<QString>& projectId) const {
    QList<AgentGroup> groups;
    for (const ExecutionEnvironment environment : WireEnum<ExecutionEnvironment>::allCases()) {
        QList<AgentRow> group;
        for (const AgentRow& agent : agents) {
            if (agent.environment == environment && (!projectId || agent.projectId == *projectId)) {
                group.append(agent);
            }
        }
        // Stable, so equal ranks keep the snapshot's order.
        std::stable_sort(group.begin(), group.end(), [](const AgentRow& a, const AgentRow& b) {
            return attentionRank(a.state) < attentionRank(b.state);
        });
        if (!group.isEmpty()) {
            groups.append({environment, std::move(group)});
        }
    }
    return groups;
}

size_t qHash(const WorkspaceSnapshot& snapshot, size_t seed) {
    seed = qHash(snapshot.provenance, seed);
    seed = qHashRange(snapshot.projects.begin(), snapshot.projects.end(), seed);
    seed = qHashRange(snapshot.agents.begin(), snapshot.agents.end(), seed);
    seed = qHashRange(snapshot.members.begin(), snapshot.members.end(), seed);
    seed = qHashRange(snapshot.ready.begin(), snapshot.ready.end(), seed);
    // An empty list leaves the seed as it was, so the sizes are mixed in to mark where one list
    // ends and the next begins.
    return qHashMulti(seed, snapshot.projects.size(), snapshot.agents.size(), snapshot.members.size(),
                      snapshot.ready.size(), snapshot.connection);
}
