/*
 * Shapes a project's agents into the texts and maps its page shows. agentsOf picks one project's
 * agents from the snapshot, strip counts them for the header, and groupEntry builds each group
 * with rowEntry for its rows. All of it is computed from the arguments, so whether a group is
 * unfolded is for the caller to remember.
 */
#include "HelvaneUI/activity/ProjectPageLook.h"

#include "HelvaneKit/contracts/WireEnum.h"

#include <QStringList>

#include <algorithm>

namespace projectpagelook {

QString sharingLine(const ProjectRow& project) {
    if (!project.shared) {
        return QStringLiteral("Private project");
    }
    return QStringLiteral("Shared project · %1 members").arg(project.memberCount);
}

// Copies the matching rows in the snapshot's order; an unknown project id gives an empty list.
QList<AgentRow> agentsOf(const WorkspaceSnapshot& snapshot, const QString& projectId) {
    QList<AgentRow> agents;
    std::copy_if(snapshot.agents.begin(), snapshot.agents.end(), std::back_inserter(agents),
                 [&](const AgentRow& agent) { return agent.projectId == projectId; });
    return agents;
}

QVariantList strip(const QList<AgentRow>& agents) {
    const auto working =
        std::count_if(agents.begin(), agents.end(), [](const AgentRow& a) { return a.state.isActive(); });
    const auto results =
        std::count_if(agents.begin(), agents.end(), [](const AgentRow& a) { return a.state == TaskState::completed; });
    // Each entry is a pair of number and caption. An agent that is neither active nor completed
    // counts only in the first, so the other two need not add up to it.
    return {QVariant(QStringList{QString::number(agents.size()), QStringLiteral("Resources")}),
            QVariant(QStringList{QString::number(working), QStringLiteral("Working")}),
            QVariant(QStringList{QString::number(results), QStringLiteral("Results")})};
}

QString countText(qsizetype agents) {
    return QString::number(agents) + (agents == 1 ? QStringLiteral(" resource") : QStringLiteral(" resources"));
}

QString rowTitle(ProviderKind provider) {
    const QString name = provider.displayName();
    // Keeps the first word. Without a space indexOf gives -1, and left with a negative length
    // returns the whole name.
    return name.left(name.indexOf(QLatin1Char(' ')));
}

// Completed is tested first and gets the tick, an active state gets the arrow, and any other state
// is spelled out.
QString rowTrailing(TaskState state) {
    if (state == TaskState::completed) {
        return QStringLiteral("✓");
    }
    return state.isActive() ? QStringLiteral("›") : state.displayLabel();
}

QVariantMap rowEntry(const AgentRow& agent) {
    // The spoken label has the full provider name and the state in words, since the row itself
    // shows only the first word and often just a sign.
    const QStringList spoken{agent.provider.displayName(), agent.title, agent.owner, agent.state.displayLabel()};
    return {{QStringLiteral("id"), agent.id},
            {QStringLiteral("title"), rowTitle(agent.provider)},
            {QStringLiteral("subtitle"), agent.title + QStringLiteral(" · ") + agent.owner},
            {QStringLiteral("trailing"), rowTrailing(agent.state)},
            {QStringLiteral("provider"), agent.provider.rawValue()},
            {QStringLiteral("running"), agent.state.isActive()},
            {QStringLiteral("accessibleLabel"), spoken.join(QStringLiteral(", "))}};
}

QVariantMap groupEntry(const WorkspaceSnapshot::AgentGroup& group, bool unfolded) {
    const auto& [environment, agents] = group;
    // A group of exactly foldedRows agents is not long: it shows every row and gets no fold text.
    const bool long_ = agents.size() > foldedRows;
    const qsizetype shown = long_ && !unfolded ? foldedRows : agents.size();
    QVariantList rows;
    // shown never exceeds the size, as first requires: foldedRows is used only when there are more
    // agents than that.
    for (const AgentRow& agent : agents.first(shown)) {
        rows << rowEntry(agent);
    }
    QString fold;
    if (long_) {
        // Two agents over the limit read "+ 2 more" while folded. An empty text means there is
        // nothing to fold.
        fold = unfolded ? QStringLiteral("Show less") : QStringLiteral("+ %1 more").arg(agents.size() - foldedRows);
    }
    return {{QStringLiteral("environment"), WireEnum<ExecutionEnvironment>::rawValue(environment)},
            {QStringLiteral("count"), countText(agents.size())},
            {QStringLiteral("rows"), rows},
            {QStringLiteral("fold"), fold}};
}

}  // namespace projectpagelook
