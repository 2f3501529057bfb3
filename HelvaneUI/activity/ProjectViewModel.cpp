/*
 * Holds the project row, the workspace's load state and the user's choices, and works out the
 * counters, notice and groups from them on each read. setState splits the load state into a
 * snapshot for the getters and a map for QML. Bindings read again only on a signal, so each change
 * writes its fields first and then emits; shownChanged covers strip, notice and groups together.
 */
#include "HelvaneUI/activity/ProjectViewModel.h"

#include "HelvaneKit/contracts/WireEnum.h"
#include "HelvaneUI/activity/ProjectPageLook.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/HexColor.h"
#include "HelvaneUI/foundation/ProvenanceName.h"
#include "HelvaneUI/foundation/ViewStateVariant.h"

ProjectViewModel::ProjectViewModel(QObject* parent) : QObject(parent) {
    viewState_ = viewstatevariant::toVariant(Snapshot::loading());
}

void ProjectViewModel::setProject(const ProjectRow& project) {
    project_ = project;
    emit projectChanged();
    emit shownChanged();
}

// Snapshot and map are replaced together before either signal, so a slot cannot see one from the
// old state beside one from the new. The snapshot keeps nothing of the previous state, so a state
// without a value leaves the groups empty.
void ProjectViewModel::setState(const Snapshot& state) {
    snapshot_ = state.value();
    viewState_ = viewstatevariant::toVariant(state);
    emit stateChanged();
    emit shownChanged();
}

// Has an effect only until chooseTab has accepted a label, so the host can call it again without
// pulling the user off a tab they picked.
void ProjectViewModel::setInitialTab(ProjectViewTab tab) {
    if (!tabChosen_ && tab_ != tab) {
        tab_ = tab;
        emit tabChanged();
        emit shownChanged();
    }
}

QString ProjectViewModel::sharingLine() const {
    return projectpagelook::sharingLine(project_);
}

QString ProjectViewModel::provenance() const {
    return snapshot_ ? provenanceName(snapshot_->provenance) : QString();
}

QVariantList ProjectViewModel::strip() const {
    return projectpagelook::strip(snapshot_ ? projectpagelook::agentsOf(*snapshot_, project_.id) : QList<AgentRow>());
}

QStringList ProjectViewModel::tabs() {
    QStringList labels;
    for (const ProjectViewTab tab : projectviewtab::allCases()) {
        labels << projectviewtab::label(tab);
    }
    return labels;
}

QVariantMap ProjectViewModel::notice() const {
    if (tab_ != ProjectViewTab::activity) {
        return viewstatevariant::toVariant(
            ViewState<bool>::empty(tabLabel() + QStringLiteral(" arrive with the M2/M5 vertical slices.")));
    }
    // With no snapshot this falls through to the empty map, so the page does not claim there are
    // no agents before it knows.
    if (snapshot_ && snapshot_->groupedAgents(project_.id).isEmpty()) {
        return viewstatevariant::toVariant(
            ViewState<bool>::empty(QStringLiteral("No agents are working on this project.")));
    }
    return {};
}

QVariantList ProjectViewModel::groups() const {
    QVariantList entries;
    if (!snapshot_ || tab_ != ProjectViewTab::activity) {
        return entries;
    }
    for (const WorkspaceSnapshot::AgentGroup& group : snapshot_->groupedAgents(project_.id)) {
        entries << projectpagelook::groupEntry(group, unfolded_.contains(group.first));
    }
    return entries;
}

QVariantMap ProjectViewModel::texts() {
    return {{QStringLiteral("back"), QStringLiteral("‹ Home")}};
}

QVariantMap ProjectViewModel::look(const Palette& palette) {
    // The groups' grey heading is for the dark screen; the tab bar is dark
    // in both schemes.
    const bool darkScreen = palette == Palette::dark();
    return {{QStringLiteral("barFill"), hexColor(0x151517, 1)},
            {QStringLiteral("chosenFill"), hexColor(0x303033, 1)},
            {QStringLiteral("chosenText"), hexColor(0xFFFFFF, 1)},
            {QStringLiteral("otherText"), hexColor(0x999999, 1)},
            {QStringLiteral("groupText"), darkScreen ? hexColor(0xAAAAAA, 1) : palette.secondary},
            {QStringLiteral("tabFont"), Fonts::font(11)},
            {QStringLiteral("groupFont"), Fonts::font(12)}};
}

void ProjectViewModel::chooseTab(const QString& label) {
    const std::optional<ProjectViewTab> tab = projectviewtab::fromLabel(label);
    if (!tab) {
        return;
    }
    // Set even when the label is that of the tab already showing: picking it counts as a choice
    // and shuts out later setInitialTab calls.
    tabChosen_ = true;
    if (tab_ != *tab) {
        tab_ = *tab;
        emit tabChanged();
        emit shownChanged();
    }
}

void ProjectViewModel::toggleGroup(const QString& environment) {
    const std::optional<ExecutionEnvironment> known = WireEnum<ExecutionEnvironment>::fromRawValue(environment);
    if (!known) {
        return;
    }
    // erase returns 0 when the environment was not in the set, meaning the group was folded; only
    // then is it inserted.
    if (unfolded_.erase(*known) == 0) {
        unfolded_.insert(*known);
    }
    emit shownChanged();
}
