/*
 * Builds a made-up workspace by arithmetic on indexes alone, so the same counts give the same
 * workspace. snapshot drives it: project names and members come first, agents are then spread over
 * both, and project rows come last because they tally the agents. Agents and rows are joined by
 * project name, not by id. The ready items, permissions, adapters and plan are fixed and depend on
 * no count.
 */
#include "HelvaneKit/connect/Fixtures.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

// agents() picks from these three tables with the literals 4, 8 and 3, so a new length must be
// changed there too: an index past the end is undefined, and an added entry would go unused.
constexpr std::array<ProviderKind::Value, 4> sampleProviders{ProviderKind::claude, ProviderKind::codex,
                                                             ProviderKind::gemini, ProviderKind::bedrock};

constexpr std::array<const char16_t*, 8> sampleTitles{
    u"Booking experience", u"Operator API",      u"Mobile visual QA", u"Research",
    u"Integration tests",  u"Operator outreach", u"Storyboard",       u"Payment validation",
};

constexpr std::array<ExecutionEnvironment, 3> sampleEnvironments{
    ExecutionEnvironment::local, ExecutionEnvironment::shared, ExecutionEnvironment::founderAWS};

// Agents only ever join the first three projects.
constexpr qsizetype projectsWithAgents = 3;

// The order of the tests settles indexes that fit more than one: 99 is divisible by 11 and 9 and
// is completed, 117 by 13 and 9 and waits for approval. Index 0 passes the first test, so the
// first agent is completed.
TaskState sampleState(int index) {
    if (index % 11 == 0) {
        return TaskState::completed;
    }
    if (index % 13 == 0) {
        return TaskState::waitingForApproval;
    }
    if (index % 9 == 0) {
        return TaskState::queued;
    }
    return TaskState::running;
}

// Fixed texts by position, not counted from the agents.
QString sampleSummary(qsizetype index) {
    switch (index) {
    case 0:
        return QStringLiteral("Booking experience \u00B7 3 tasks");
    case 1:
        return QStringLiteral("Video production \u00B7 Research");
    case 2:
        return QStringLiteral("Lead metrics \u00B7 Calls");
    default:
        return QStringLiteral("No recent activity");
    }
}

// Scans the whole agent list for each project, so building the rows costs projects times agents.
ProjectRow sampleProject(const QString& name, qsizetype index, int memberCount, const QList<AgentRow>& agents) {
    static const std::array<QString, 3> glyphs{QStringLiteral("\u2197"), QStringLiteral("\u25A3"),
                                               QStringLiteral("\u25CC")};
    ProjectRow row;
    row.id = Fixtures::slug(name);
    row.name = name;
    row.summary = sampleSummary(index);
    row.glyph = glyphs[size_t(index % 3)];
    row.shared = index < 2;
    row.memberCount = index < 2 ? memberCount : 1;
    for (const AgentRow& agent : agents) {
        if (agent.projectName != name) {
            continue;
        }
        if (agent.state.isActive()) {
            row.activeCount += 1;
            if (!row.activeProviders.contains(agent.provider)) {
                row.activeProviders.append(agent.provider);
            }
        }
        row.needsYou += agent.state == TaskState::waitingForApproval ? 1 : 0;
    }
    // Providers were added in the order their agents came; sorting by raw value makes the row
    // independent of that order.
    std::sort(row.activeProviders.begin(), row.activeProviders.end(),
              [](ProviderKind a, ProviderKind b) { return a.rawValue() < b.rawValue(); });
    // Reaches one project further than sharing does: agents join the first three projects, but
    // only the first two are shared.
    row.lastUpdate = index <= 2 ? QStringLiteral("2m ago") : QStringLiteral("\u2014");
    return row;
}

QList<ReadyItem> sampleReady() {
    return {
        {QStringLiteral("r1"), QStringLiteral("50 outreach drafts"), QStringLiteral("Brackwell \u00B7 Sample review"),
         QStringLiteral("\u2709"), false},
        {QStringLiteral("r2"), QStringLiteral("Research tool request"),
         QStringLiteral("Shared approval \u00B7 Perplexity"), QStringLiteral("\u224B"), true},
        {QStringLiteral("r3"), QStringLiteral("Night Shift"), QStringLiteral("3 unfinished tasks"),
         QStringLiteral("\u263E"), false},
    };
}

}  // namespace

QStringList Fixtures::leadProjects() {
    return {QStringLiteral("Brackwell"), QStringLiteral("Square One"), QStringLiteral("Brackwell\u2019s Crew")};
}

QStringList Fixtures::projectNames(int count) {
    if (count <= 0) {
        return {};
    }
    QStringList names = leadProjects();
    // Runs at least once, so for counts of 1 to 4 the list holds four names and the cut below does
    // the rest: 2 gives the first two leads, 6 gives the leads and Project 04 to 06.
    for (int number = 4; number <= std::max(count, 4); ++number) {
        names.append(QStringLiteral("Project %1").arg(number, 2, 10, QChar(u'0')));
    }
    return names.first(std::min<qsizetype>(count, names.size()));
}

int Fixtures::defaultAgentCount(int members) {
    if (members == 2) {
        return 5;
    }
    if (members <= 0) {
        return 0;
    }
    // Tested before doubling, since signed overflow is undefined: 1073741823 still gives
    // 2147483646, one more gives the largest int.
    return members > std::numeric_limits<int>::max() / 2 ? std::numeric_limits<int>::max() : members * 2;
}

QList<Member> Fixtures::members(int count) {
    QList<Member> members;
    for (int index = 0; index < count; ++index) {
        const QString id = QStringLiteral("member-%1").arg(index);
        if (index == 0) {
            members.append({id, QStringLiteral("You"), 2});
        } else if (index == 1) {
            members.append({id, QStringLiteral("Morlan"), 2});
        } else {
            // Index 2 is "Member 3" with 3 devices, index 3 is "Member 4" with 1.
            members.append({id, QStringLiteral("Member %1").arg(index + 1), index % 3 + 1});
        }
    }
    return members;
}

QList<AgentRow> Fixtures::agents(int count, const QStringList& projects, const QList<Member>& members) {
    const qsizetype joined = std::min(projects.size(), projectsWithAgents);
    QList<AgentRow> agents;
    for (int index = 0; index < count; ++index) {
        AgentRow agent;
        agent.id = QStringLiteral("agent-%1").arg(index);
        agent.provider = sampleProviders[size_t(index % 4)];
        agent.title = QString::fromUtf16(sampleTitles[size_t(index % 8)]);
        // The test for zero also keeps the remainder from dividing by zero, as isEmpty does for
        // the owner below.
        agent.projectName = joined == 0 ? QStringLiteral("Brackwell") : projects[index % joined];
        agent.projectId = slug(agent.projectName);
        agent.owner = members.isEmpty() ? QStringLiteral("You") : members[index % members.size()].name;
        // The environment changes every three agents: 0 to 2 are local, 3 to 5 shared, 6 to 8
        // founderAWS, then local again. Bedrock agents, such as 3 and 7, take their own instead.
        agent.environment = agent.provider == ProviderKind::bedrock ? ExecutionEnvironment::bedrock
                                                                    : sampleEnvironments[size_t(index / 3 % 3)];
        agent.state = sampleState(index);
        agent.lastEvent =
            agent.state == TaskState::running ? QStringLiteral("Tests running") : agent.state.displayLabel();
        agents.append(agent);
    }
    return agents;
}

// Project ids of both rows and agents come from here, which keeps them equal for equal names.
// "Brackwell’s Crew" gives "brackwells-crew"; a plain ASCII apostrophe would stay.
QString Fixtures::slug(const QString& text) {
    QString slug = text.toLower();
    slug.remove(QChar(u'\u2019'));
    slug.replace(QChar(u' '), QChar(u'-'));
    return slug;
}

WorkspaceSnapshot Fixtures::snapshot(int projects, int members, std::optional<int> agents) {
    const QStringList names = projectNames(projects);
    WorkspaceSnapshot workspace;
    workspace.provenance = DataProvenance::fixture();
    workspace.members = Fixtures::members(members);
    // Owners are taken from the members just stored, so those must be set first. The Fixtures::
    // prefix is needed because the parameters hide the functions of the same names.
    workspace.agents = Fixtures::agents(agents.value_or(defaultAgentCount(members)), names, workspace.members);
    for (qsizetype index = 0; index < names.size(); ++index) {
        workspace.projects.append(sampleProject(names[index], index, int(workspace.members.size()), workspace.agents));
    }
    workspace.ready = sampleReady();
    workspace.connection = QStringLiteral("Not connected");
    return workspace;
}

QList<DetectedAdapter> Fixtures::detectedAdapters() {
    const QString source = QStringLiteral("PATH probe (fixture)");
    return {
        {ProviderKind::claude, AdapterDetection::detected, std::nullopt, source},
        {ProviderKind::codex, AdapterDetection::detected, std::nullopt, source},
        {ProviderKind::gemini, AdapterDetection::notInstalled, std::nullopt, source},
    };
}

const QList<PermissionItem>& Fixtures::permissions() {
    // Static because the caller gets a reference, which must outlive the call.
    static const QList<PermissionItem> items{
        {QStringLiteral("runner"), QStringLiteral("Background runner"),
         QStringLiteral("Tasks continue when the interface closes."), false, PermissionStatus::notDetermined},
        {QStringLiteral("screen"), QStringLiteral("Screen viewing"), QStringLiteral("Optional live window preview."),
         true, PermissionStatus::notDetermined},
        {QStringLiteral("control"), QStringLiteral("Computer control"),
         QStringLiteral("Optional authorized remote interaction."), true, PermissionStatus::notDetermined},
    };
    return items;
}

PlanPreview Fixtures::samplePlan() {
    PlanPreview plan;
    plan.planId = QStringLiteral("plan-fixture");
    plan.revision = 1;
    plan.summary = QStringLiteral("Tomorrow\u2019s work is divided between two authorized workspaces.");
    plan.items = {
        {QStringLiteral("Your"), ProviderKind::claude, QStringLiteral("Booking validation")},
        {QStringLiteral("Morlan\u2019s"), ProviderKind::codex, QStringLiteral("API review")},
    };
    plan.costNote = QStringLiteral("2 tasks \u00B7 tomorrow \u00B7 estimated cost unknown");
    plan.approved = false;
    return plan;
}
