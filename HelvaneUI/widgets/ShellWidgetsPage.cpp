/*
 * Joins the shell to the Widgets page's route model. Tabs and selection flow from the shell to the
 * route through show, and a selection made in the route flows back to the shell state through a
 * signal. Either side may be set first or be gone, so each path checks its pointers before use.
 */
#include "HelvaneUI/widgets/ShellWidgetsPage.h"

#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/foundation/Connections.h"
#include "HelvaneUI/shell/ShellState.h"

void ShellWidgetsPage::setShell(NotchShellModel* shell) {
    if (shell_ != shell) {
        shell_ = shell;
        follow();
        emit shellChanged();
    }
}

void ShellWidgetsPage::setRoute(WidgetsRouteModel* route) {
    if (route_ == route) {
        return;
    }
    if (route_) {
        disconnect(route_, nullptr, this, nullptr);
    }
    route_ = route;
    if (route) {
        connect(route, &WidgetsRouteModel::selectedChanged, this, [this] {
            ShellState* state = shell_ ? shell_->shellState() : nullptr;
            // The comparison ends the round trip: when show copies the state's tab into the route,
            // the two already agree and nothing is written back.
            if (state && route_ && state->selectedTab() != route_->selected()) {
                state->setSelectedTab(route_->selected());
            }
        });
        route->setAsk([this](const QString& text) {
            if (PresentationStore* store = shell_ ? shell_->store() : nullptr) {
                store->setDraft(text, Surface::notch, false);
            }
        });
    }
    show();
    emit routeChanged();
}

void ShellWidgetsPage::follow() {
    // This runs again on each inputsChanged, so the old connections go first; otherwise every slot
    // would be connected once more per run, and a replaced shell would still be heard.
    letGo(connections_);
    if (shell_) {
        connections_ = {connect(shell_, &NotchShellModel::inputsChanged, this, &ShellWidgetsPage::follow),
                        connect(shell_, &NotchShellModel::dataChanged, this, &ShellWidgetsPage::shellDataChanged),
                        connect(shell_->host(), &ShellHost::pagesChanged, this, &ShellWidgetsPage::show)};
        if (ShellState* state = shell_->shellState()) {
            connections_.append(connect(state, &ShellState::selectedTabChanged, this, &ShellWidgetsPage::show));
        }
    }
    show();
    emit shellDataChanged();
}

CanvasShellData ShellWidgetsPage::shellData() const {
    return shell_ ? CanvasShellData(shell_->data()) : CanvasShellData();
}

void ShellWidgetsPage::show() {
    if (!route_ || !shell_) {
        return;
    }
    // The tabs go in before the selection, so the selected tab is set against the host's current
    // list.
    route_->setTabs(shell_->host()->actions().widgetTabs);
    if (ShellState* state = shell_->shellState()) {
        route_->setSelected(state->selectedTab());
    }
}
