/*
 * Flattens a workspace snapshot into the plain record the pages draw from, nesting agents under
 * their projects. Fields the snapshot does not fill here, such as the open project's detail and
 * the live results, keep their defaults.
 */
#include "HelvaneUI/shell/ShellData.h"

#include "HelvaneKit/connect/WorkspaceSnapshot.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype workersPerProject = 4;

ShellWorker workerOf(const AgentRow& agent) {
    const bool completed = agent.state == TaskState::completed;
    return ShellWorker{agent.id,
                       agent.provider,
                       agent.title,
                       agent.owner,
                       completed ? u"Ready"_s : agent.lastEvent,
                       agent.state.isActive()};
}

}  // namespace

ShellData ShellData::from(const WorkspaceSnapshot& snapshot, const QString& connection, bool connected) {
    ShellData data;
    for (const ProjectRow& row : snapshot.projects) {
        ShellProject project{row.id, row.name, row.glyph, {}, std::nullopt};
        for (const AgentRow& agent : snapshot.agents) {
            // Only agents already matched to this project count towards the limit, so the scan
            // stops once four are found, wherever they stand in the list.
            if (project.workers.size() == workersPerProject) {
                break;
            }
            if (agent.projectId == row.id) {
                project.workers.append(workerOf(agent));
            }
        }
        data.projects.append(project);
    }
    // Taken from the snapshot rather than from the workers kept above, so the limit of four does
    // not lower them.
    const ProjectProjection::Counters counters = snapshot.counters();
    data.working = counters.working;
    data.ready = counters.ready;
    data.needsYou = counters.needsYou;
    if (!snapshot.ready.isEmpty()) {
        data.latestResult = LatestResult{snapshot.ready.front().title, snapshot.ready.front().detail};
    }
    data.connection = connection;
    data.connected = connected;
    data.provenance = snapshot.provenance;
    return data;
}
