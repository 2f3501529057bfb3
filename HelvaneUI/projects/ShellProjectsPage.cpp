/*
 * Carries state from the shell into the route model and block edits back. follow() decides which
 * signals to listen to and ends in show(), which pushes everything to the route again, whichever
 * signal fired. Nothing is pushed until both shell and route are set, in either order.
 */
#include "HelvaneUI/projects/ShellProjectsPage.h"

#include "HelvaneUI/foundation/Connections.h"
#include "HelvaneUI/shell/ShellState.h"

void ShellProjectsPage::setShell(NotchShellModel* shell) {
    if (shell_ != shell) {
        shell_ = shell;
        follow();
        emit shellChanged();
    }
}

void ShellProjectsPage::setRoute(ProjectsRouteModel* route) {
    if (route_ != route) {
        route_ = route;
        show();
        emit routeChanged();
    }
}

// Also runs when the shell's inputs change, as the host or state connected before may no longer be
// the current one. Letting go first keeps signals from being connected twice.
void ShellProjectsPage::follow() {
    letGo(connections_);
    if (shell_) {
        connections_ = {connect(shell_, &NotchShellModel::dataChanged, this, &ShellProjectsPage::show),
                        connect(shell_, &NotchShellModel::inputsChanged, this, &ShellProjectsPage::follow),
                        connect(shell_->host(), &ShellHost::liveWorkChanged, this, &ShellProjectsPage::show),
                        connect(shell_->host(), &ShellHost::projectsChanged, this, &ShellProjectsPage::show)};
        if (ShellState* state = shell_->shellState()) {
            for (auto signal : {&ShellState::importPhaseChanged, &ShellState::openProjectChanged,
                                &ShellState::projectBlocksChanged}) {
                connections_.append(connect(state, signal, this, &ShellProjectsPage::show));
            }
        }
    }
    show();
}

void ShellProjectsPage::show() {
    if (!route_ || !shell_) {
        return;
    }
    const ShellActions& actions = shell_->host()->actions();
    QList<ShellProject> projects;
    for (const ShellProject& project : shell_->data().projects) {
        projects.append(project.withLive(actions.now));
    }
    route_->setProjects(projects);
    route_->setDetail(shell_->data().projectDetail);
    route_->setActions(actions.projects);
    route_->setShellData(shell_->data());
    ShellState* state = shell_->shellState();
    // Without a shell state the route keeps its earlier phase, blocks and writer.
    if (!state) {
        return;
    }
    route_->setPhase(state->importPhase());
    route_->setBlocks(state->blocks(state->openProject().value_or(QString())));
    // The writer stays with the route and may outlive this state, so it holds a guarded pointer.
    // It reads the open project when called, so an edit goes to the project open then.
    const QPointer<ShellState> kept = state;
    route_->setBlocksWriter([kept](const QSet<ProjectBlock>& blocks) {
        if (!kept || !kept->openProject()) {
            return;
        }
        const QString id = *kept->openProject();
        kept->editProjectBlocks([&](ShellState::ProjectBlocks& all) { all.insert(id, blocks); });
    });
}
