/*
 * Derives what the project screen shows from the last project row and workspace snapshot it was
 * given. Counters, notice and groups are recomputed on each read rather than cached, so a setter
 * stores its value and emits the signals of the properties that depend on it. The selected tab and
 * the expanded environments are kept apart from the snapshot and so survive a new one. Taps arrive
 * as text and are matched to a known tab, environment or agent before they have an effect.
 */
#include "HelvaneUI/phone/PhoneProjectModel.h"

#include "HelvaneKit/contracts/WireEnum.h"

#include <algorithm>

namespace {

QString environmentName(ExecutionEnvironment environment) {
    return WireEnum<ExecutionEnvironment>::rawValue(environment);
}

}  // namespace

PhoneProjectModel::PhoneProjectModel(QObject* parent) : QObject(parent) {}

void PhoneProjectModel::setProject(const ProjectRow& project) {
    project_ = project;
    emit projectChanged();
    // The project's id also selects the agents, so counters, notice and groups change along with
    // title and subtitle.
    emit shownChanged();
}

void PhoneProjectModel::setSnapshot(const WorkspaceSnapshot& snapshot) {
    snapshot_ = snapshot;
    emit shownChanged();
}

QString PhoneProjectModel::subtitle() const {
    if (!project_.shared) {
        return QStringLiteral("Private project");
    }
    return QStringLiteral("Shared project · ") + QString::number(project_.memberCount) + QStringLiteral(" members");
}

QList<AgentRow> PhoneProjectModel::agents() const {
    QList<AgentRow> mine;
    for (const AgentRow& agent : snapshot_.agents) {
        if (agent.projectId == project_.id) {
            mine.append(agent);
        }
    }
    return mine;
}

QVariantList PhoneProjectModel::counters() const {
    const QList<AgentRow> mine = agents();
    const auto working = std::count_if(mine.begin(), mine.end(), [](const AgentRow& a) { return a.state.isActive(); });
    const auto done =
        std::count_if(mine.begin(), mine.end(), [](const AgentRow& a) { return a.state == TaskState::completed; });
    // With five agents, two active and one completed, the values read 5, 2 and 1; an agent in
    // neither state counts in the first alone.
    return {QVariant(QStringList{QString::number(mine.size()), QStringLiteral("Resources")}),
            QVariant(QStringList{QString::number(working), QStringLiteral("Working")}),
            QVariant(QStringList{QString::number(done), QStringLiteral("Results")})};
}

void PhoneProjectModel::setTab(ProjectViewTab tab) {
    if (tab_ != tab) {
        tab_ = tab;
        emit tabChanged();
        // Notice and groups depend on the tab as well, and tabChanged does not notify them.
        emit shownChanged();
    }
}

void PhoneProjectModel::selectTab(const QString& name) {
    if (const std::optional<ProjectViewTab> tab = projectviewtab::fromRawValue(name)) {
        setTab(*tab);
    }
}

QStringList PhoneProjectModel::tabs() {
    QStringList names;
    for (const ProjectViewTab tab : projectviewtab::allCases()) {
        names.append(projectviewtab::rawValue(tab));
    }
    return names;
}

QString PhoneProjectModel::tabLabel(const QString& name) {
    const std::optional<ProjectViewTab> tab = projectviewtab::fromRawValue(name);
    return tab ? projectviewtab::label(*tab) : QString();
}

QString PhoneProjectModel::notice() const {
    if (tab_ != ProjectViewTab::activity) {
        return projectviewtab::label(tab_) + QStringLiteral(" arrive with the M2/M5 vertical slices.");
    }
    return agents().isEmpty() ? QStringLiteral("No agents are working on this project.") : QString();
}

QVariantList PhoneProjectModel::groups() const {
    QVariantList entries;
    if (tab_ != ProjectViewTab::activity) {
        return entries;
    }
    for (const WorkspaceSnapshot::AgentGroup& group : snapshot_.groupedAgents(project_.id)) {
        entries.append(groupEntry(group));
    }
    return entries;
}

QVariantMap PhoneProjectModel::groupEntry(const WorkspaceSnapshot::AgentGroup& group) const {
    const auto& [environment, members] = group;
    const bool expanded = expanded_.contains(environment);
    // Five collapsed members reach cutFrom, so three rows are shown and the toggle reads "Show 2
    // more"; expanded, all five are shown with "Show less". Three members are never cut and get no
    // toggle text.
    const bool long_ = members.size() >= cutFrom;
    // cutFrom has to stay above shownWhenCut: the cut count is used without a further bounds
    // check, and at() below needs it to be no larger than the group.
    const qsizetype shown = long_ && !expanded ? shownWhenCut : members.size();
    const bool cutShort = shown < members.size();
    QVariantList rows;
    for (qsizetype at = 0; at < shown; ++at) {
        // The last row gets a separator only when the group is cut short, so in a collapsed group
        // of five all three rows have one.
        const AgentRow& agent = members.at(at);
        rows.append(QVariantMap{{QStringLiteral("id"), agent.id},
                                {QStringLiteral("title"), agent.provider.shortName()},
                                {QStringLiteral("subtitle"), agent.title + QStringLiteral(" · ") + agent.owner},
                                {QStringLiteral("provider"), agent.provider.rawValue()},
                                {QStringLiteral("state"), agent.state.rawValue()},
                                {QStringLiteral("separator"), at + 1 < shown || cutShort}});
    }
    QString toggle;
    if (long_) {
        toggle =
            expanded ? QStringLiteral("Show less") : QStringLiteral("Show %1 more").arg(members.size() - shownWhenCut);
    }
    return {{QStringLiteral("environment"), environmentName(environment)},
            {QStringLiteral("header"), environmentName(environment)},
            {QStringLiteral("rows"), rows},
            {QStringLiteral("toggle"), toggle}};
}

QVariantMap PhoneProjectModel::texts() {
    return {{QStringLiteral("back"), QStringLiteral("Home")}, {QStringLiteral("more"), QStringLiteral("More")}};
}

void PhoneProjectModel::toggle(const QString& environment) {
    const std::optional<ExecutionEnvironment> known = WireEnum<ExecutionEnvironment>::fromRawValue(environment);
    if (!known) {
        return;
    }
    // erase returns how many entries it removed: 1 means the group was expanded and is now
    // collapsed, 0 that it still has to be inserted.
    if (expanded_.erase(*known) == 0) {
        expanded_.insert(*known);
    }
    emit shownChanged();
}

void PhoneProjectModel::openAgent(const QString& id) const {
    for (const AgentRow& agent : snapshot_.agents) {
        // Checking the project too means an id belonging to another project's agent opens nothing.
        if (agent.projectId == project_.id && agent.id == id) {
            if (go_) {
                go_(phoneroute::Agent{agent});
            }
            return;
        }
    }
}
