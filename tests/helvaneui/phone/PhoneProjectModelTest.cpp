// What the phone's project screen shows of a project: its subtitle, the
// counters of its own agents, the groups cut to three until expanded with
// their separators and toggles, the tab notices and the route of a tap.

#include "HelvaneUI/phone/PhoneProjectModel.h"

#include <gtest/gtest.h>

namespace {

// The default project id is the same "p" that theProject uses, so an agent belongs to the shown
// project unless a test names another. The title is built from the id: "a" gives "Task a".
AgentRow agent(const QString& id, ExecutionEnvironment environment, TaskState state = TaskState::running,
               const QString& projectId = QStringLiteral("p")) {
    AgentRow row;
    row.id = id;
    row.provider = ProviderKind::codex;
    row.title = QStringLiteral("Task ") + id;
    row.owner = QStringLiteral("Morlan");
    row.projectId = projectId;
    row.projectName = QStringLiteral("Brackwell");
    row.environment = environment;
    row.state = state;
    return row;
}

// Numbers start at 1, so many("a", 3, ...) gives a1, a2 and a3, and the agent at list index 4 is
// a5. All are running, so ranking by state leaves them in this order.
QList<AgentRow> many(const char* prefix, int count, ExecutionEnvironment environment) {
    QList<AgentRow> rows;
    for (int at = 1; at <= count; ++at) {
        rows.append(agent(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(at), environment));
    }
    return rows;
}

ProjectRow theProject(bool shared = true, int members = 3) {
    ProjectRow row;
    row.id = QStringLiteral("p");
    row.name = QStringLiteral("Brackwell");
    row.shared = shared;
    row.memberCount = members;
    return row;
}

// A project model with one snapshot, and a record of the routes it asks for. The callback captures
// this, so a Screen has to stay where it was made.
struct Screen {
    PhoneProjectModel model;
    QList<PhoneRoute> routes;

    explicit Screen(const QList<AgentRow>& agents, const ProjectRow& project = theProject()) {
        WorkspaceSnapshot snapshot;
        snapshot.agents = agents;
        model.setProject(project);
        model.setSnapshot(snapshot);
        model.setGo([this](const PhoneRoute& route) { routes.append(route); });
    }

    // Each helper asks the model again instead of keeping a list, so a check after a toggle or a
    // new snapshot sees the current groups.
    QVariantMap group(int at) const { return model.groups().at(at).toMap(); }
    QVariantList rows(int at) const { return group(at).value(QStringLiteral("rows")).toList(); }
    QStringList ids(int at) const {
        QStringList values;
        for (const QVariant& row : rows(at)) {
            values.append(row.toMap().value(QStringLiteral("id")).toString());
        }
        return values;
    }
    QList<bool> separators(int at) const {
        QList<bool> values;
        for (const QVariant& row : rows(at)) {
            values.append(row.toMap().value(QStringLiteral("separator")).toBool());
        }
        return values;
    }
    // A missing value reads as an empty string, so an empty result means no toggle whether the key
    // is absent or blank.
    QString toggle(int at) const { return group(at).value(QStringLiteral("toggle")).toString(); }
};

}  // namespace

// Three is the most a collapsed group shows, so a group of exactly three hides nothing and needs
// no toggle. Its third row is the group's last and has no separator.
TEST(PhoneProjectModel, AGroupOfThreeShowsAllWithoutAToggle) {
    Screen screen(many("a", 3, ExecutionEnvironment::local));
    ASSERT_EQ(screen.model.groups().size(), 1);
    EXPECT_EQ(screen.group(0).value(QStringLiteral("header")).toString(), QStringLiteral("Local"));
    EXPECT_EQ(screen.ids(0), (QStringList{"a1", "a2", "a3"}));
    EXPECT_EQ(screen.separators(0), (QList<bool>{true, true, false}));
    EXPECT_TRUE(screen.toggle(0).isEmpty());
}

TEST(PhoneProjectModel, AGroupOfFourIsCutShortUntilExpandedAndBackAgain) {
    Screen screen(many("a", 4, ExecutionEnvironment::local));
    EXPECT_EQ(screen.ids(0), (QStringList{"a1", "a2", "a3"}));
    EXPECT_EQ(screen.separators(0), (QList<bool>{true, true, true})) << "cut short, the last row too";
    // The number is what stays hidden: four agents less the three shown leaves 1.
    EXPECT_EQ(screen.toggle(0), QStringLiteral("Show 1 more"));
    screen.model.toggle(QStringLiteral("Local"));
    EXPECT_EQ(screen.ids(0), (QStringList{"a1", "a2", "a3", "a4"}));
    // The separator is missing only on the group's true last agent. Collapsed, a3 keeps its line
    // because a4 is hidden behind it; expanded, a4 ends the group without one although "Show less"
    // is still offered.
    EXPECT_EQ(screen.separators(0), (QList<bool>{true, true, true, false}));
    EXPECT_EQ(screen.toggle(0), QStringLiteral("Show less"));
    // The same call with the same header undoes the expansion, so it flips a state instead of only
    // opening the group.
    screen.model.toggle(QStringLiteral("Local"));
    EXPECT_EQ(screen.ids(0), (QStringList{"a1", "a2", "a3"}));
    EXPECT_EQ(screen.toggle(0), QStringLiteral("Show 1 more"));
}

TEST(PhoneProjectModel, ExpandingOneGroupLeavesTheOthersCollapsed) {
    // Two groups over the limit hide 5 - 3 = 2 and 6 - 3 = 3 agents, so their toggles can be told
    // apart.
    Screen screen(many("l", 5, ExecutionEnvironment::local) + many("s", 6, ExecutionEnvironment::shared));
    EXPECT_EQ(screen.toggle(0), QStringLiteral("Show 2 more"));
    EXPECT_EQ(screen.toggle(1), QStringLiteral("Show 3 more"));
    // A group is toggled by its header text, while isExpanded asks by environment; both have to
    // mean the same group.
    screen.model.toggle(QStringLiteral("Local"));
    EXPECT_EQ(screen.rows(0).size(), 5);
    EXPECT_EQ(screen.rows(1).size(), 3);
    EXPECT_EQ(screen.group(1).value(QStringLiteral("header")).toString(), QStringLiteral("Shared workspace"));
    EXPECT_TRUE(screen.model.isExpanded(ExecutionEnvironment::local));
    EXPECT_FALSE(screen.model.isExpanded(ExecutionEnvironment::shared));
    // A header that matches no group must change nothing, so the shared group is still cut to
    // three.
    screen.model.toggle(QStringLiteral("Nowhere"));
    EXPECT_EQ(screen.rows(1).size(), 3);
}

// Whether a group is expanded is remembered for the group and not worked out from its size. It
// goes from four agents to two and then to six without a second toggle.
TEST(PhoneProjectModel, AnExpandedGroupThatShrinksStaysExpanded) {
    Screen screen(many("a", 4, ExecutionEnvironment::bedrock));
    screen.model.toggle(QStringLiteral("AWS Bedrock"));
    WorkspaceSnapshot smaller;
    smaller.agents = many("a", 2, ExecutionEnvironment::bedrock);
    screen.model.setSnapshot(smaller);
    EXPECT_EQ(screen.rows(0).size(), 2);
    // Two agents fit within the limit, so there is nothing to show or hide and no toggle, though
    // the group still counts as expanded.
    EXPECT_TRUE(screen.toggle(0).isEmpty());
    WorkspaceSnapshot larger;
    larger.agents = many("a", 6, ExecutionEnvironment::bedrock);
    screen.model.setSnapshot(larger);
    // Had the expansion been dropped while the group was small, only three of the six would show
    // and the toggle would read "Show 3 more".
    EXPECT_EQ(screen.rows(0).size(), 6);
    EXPECT_EQ(screen.toggle(0), QStringLiteral("Show less"));
}

TEST(PhoneProjectModel, TheSubtitleSaysWhoCanSeeTheProject) {
    struct Case {
        bool shared;
        int members;
        const char* subtitle;
    };
    // The member count appears only for a shared project: a private one reads the same with 5
    // members as with 0.
    const Case cases[] = {
        {true, 1, "Shared project · 1 members"},
        {true, 12, "Shared project · 12 members"},
        {false, 5, "Private project"},
        {false, 0, "Private project"},
    };
    for (const Case& c : cases) {
        // The agent list is empty, so title and subtitle have to come from the project alone.
        Screen screen({}, theProject(c.shared, c.members));
        EXPECT_EQ(screen.model.subtitle(), QString::fromUtf8(c.subtitle));
        EXPECT_EQ(screen.model.title(), QStringLiteral("Brackwell"));
    }
}

TEST(PhoneProjectModel, EveryOtherTabShowsItsNoticeInPlaceOfTheGroups) {
    Screen screen(many("a", 2, ExecutionEnvironment::local) +
                  QList{agent("d", ExecutionEnvironment::local, TaskState::completed)});
    EXPECT_TRUE(screen.model.notice().isEmpty());
    // Kept from the activity tab, to compare with the counters on each other tab.
    const QVariantList counters = screen.model.counters();
    const std::pair<const char*, const char*> tabs[] = {
        {"results", "Results arrive with the M2/M5 vertical slices."},
        {"memory", "Memory arrive with the M2/M5 vertical slices."},
        {"resources", "Resources arrive with the M2/M5 vertical slices."},
    };
    for (const auto& [tab, notice] : tabs) {
        screen.model.selectTab(QString::fromLatin1(tab));
        EXPECT_EQ(screen.model.tabName(), QString::fromLatin1(tab));
        EXPECT_EQ(screen.model.notice(), QString::fromLatin1(notice));
        // The groups are empty because of the tab, not for want of agents: the snapshot still
        // holds three.
        EXPECT_TRUE(screen.model.groups().isEmpty());
        EXPECT_EQ(screen.model.counters(), counters) << "the counters stay";
    }
    // An unknown name is ignored and leaves the tab as it was. That is resources, because the loop
    // above selected it last; reordering the table would change what is expected here.
    screen.model.selectTab(QStringLiteral("nothing"));
    EXPECT_EQ(screen.model.tab(), ProjectViewTab::resources);
    screen.model.selectTab(QStringLiteral("activity"));
    // All three agents are local, so going back to activity brings back a single group.
    EXPECT_EQ(screen.model.groups().size(), 1);
}

TEST(PhoneProjectModel, AProjectWithoutAgentsSaysSoAndCountsZero) {
    // The snapshot is not empty; its one agent belongs to another project. The notice and the
    // zeros therefore also show that agents are filtered by project.
    Screen screen({agent("x", ExecutionEnvironment::local, TaskState::running, QStringLiteral("other"))});
    EXPECT_EQ(screen.model.notice(), QStringLiteral("No agents are working on this project."));
    EXPECT_TRUE(screen.model.groups().isEmpty());
    EXPECT_EQ(screen.model.counters(),
              (QVariantList{QStringList{"0", "Resources"}, QStringList{"0", "Working"}, QStringList{"0", "Results"}}));
}

TEST(PhoneProjectModel, OnlyThisProjectsAgentsAreCountedAndGrouped) {
    // Six of the eight agents belong to "p", so Resources reads 6; counting x and y as well would
    // give 8. The y agent is the only Bedrock one, so without the filter a third group would
    // appear.
    Screen screen({
        agent("q", ExecutionEnvironment::local, TaskState::queued),
        agent("r", ExecutionEnvironment::local, TaskState::reserved),
        agent("d", ExecutionEnvironment::local, TaskState::dispatched),
        agent("v", ExecutionEnvironment::shared, TaskState::validating),
        agent("c", ExecutionEnvironment::shared, TaskState::completed),
        agent("f", ExecutionEnvironment::shared, TaskState::failed),
        agent("x", ExecutionEnvironment::shared, TaskState::completed, QStringLiteral("other")),
        agent("y", ExecutionEnvironment::bedrock, TaskState::running, QStringLiteral("other")),
    });
    EXPECT_EQ(screen.model.counters(),
              (QVariantList{QStringList{"6", "Resources"}, QStringList{"3", "Working"}, QStringList{"1", "Results"}}));
    ASSERT_EQ(screen.model.groups().size(), 2) << "no Bedrock group for another project's agent";
    // Within a group the state decides the order: q, r, d becomes r, d, q, with the queued agent
    // behind the other two. In the shared group v, c, f becomes f, v, c, with the failed one first
    // and the completed one last.
    EXPECT_EQ(screen.ids(0), (QStringList{"r", "d", "q"}));
    EXPECT_EQ(screen.ids(1), (QStringList{"f", "v", "c"}));
}

TEST(PhoneProjectModel, WaitingAndFailedAgentsRankFirstInTheirGroup) {
    Screen screen({
        agent("run1", ExecutionEnvironment::local, TaskState::running),
        agent("done", ExecutionEnvironment::local, TaskState::completed),
        agent("wait", ExecutionEnvironment::local, TaskState::waitingForApproval),
    });
    screen.model.toggle(QStringLiteral("Local"));
    // The waiting agent was given last and comes first, ahead of the running one, and the
    // completed one moves to the end.
    EXPECT_EQ(screen.ids(0), (QStringList{"wait", "run1", "done"}));
    Screen failing({
        agent("run1", ExecutionEnvironment::local, TaskState::running),
        agent("run2", ExecutionEnvironment::local, TaskState::running),
        agent("done", ExecutionEnvironment::local, TaskState::completed),
        agent("fail", ExecutionEnvironment::local, TaskState::failed),
    });
    // Four agents are cut to three while collapsed, and the lowest ranked, "done", would be the
    // one hidden. Expanding makes the whole order visible.
    failing.model.toggle(QStringLiteral("Local"));
    // The two running agents rank the same and keep the order they were given in.
    EXPECT_EQ(failing.ids(0), (QStringList{"fail", "run1", "run2", "done"}));
}

TEST(PhoneProjectModel, ARowNamesTheProviderAndTheTaskAndItsOwner) {
    Screen screen({agent("a", ExecutionEnvironment::local, TaskState::waitingForAuth)});
    const QVariantMap row = screen.rows(0).first().toMap();
    // The row's title is the provider's display name; the task's own title moves to the subtitle,
    // in front of the owner.
    EXPECT_EQ(row.value(QStringLiteral("title")).toString(), QStringLiteral("Codex"));
    EXPECT_EQ(row.value(QStringLiteral("subtitle")).toString(), QStringLiteral("Task a · Morlan"));
    EXPECT_EQ(row.value(QStringLiteral("provider")).toString(), QStringLiteral("codex"));
    // The row passes the state on as its raw value, so the test takes the expected text from the
    // same type instead of spelling it out.
    EXPECT_EQ(row.value(QStringLiteral("state")).toString(), TaskState(TaskState::waitingForAuth).rawValue());
}

TEST(PhoneProjectModel, TappingAnAgentSendsItsWholeRowAlsoWhenOnlyTheToggleRevealedIt) {
    const QList<AgentRow> agents = many("a", 5, ExecutionEnvironment::local);
    Screen screen(agents);
    // a2 is among the first three and can be opened while the group is collapsed; a5 is shown only
    // after the toggle.
    screen.model.openAgent(QStringLiteral("a2"));
    screen.model.toggle(QStringLiteral("Local"));
    screen.model.openAgent(QStringLiteral("a5"));
    // An id that matches no agent must send nothing, so exactly two routes are recorded.
    screen.model.openAgent(QStringLiteral("nobody"));
    ASSERT_EQ(screen.routes.size(), 2);
    // Indexes 1 and 4 of the list are a2 and a5. The routes are compared with the complete rows,
    // so one that carried only the id, or the wrong row, would not match.
    EXPECT_EQ(screen.routes.at(0), PhoneRoute(phoneroute::Agent{agents.at(1)}));
    EXPECT_EQ(screen.routes.at(1), PhoneRoute(phoneroute::Agent{agents.at(4)}));
}

TEST(PhoneProjectModel, TheTabsAreInOrderWithTheirLabels) {
    EXPECT_EQ(PhoneProjectModel::tabs(), (QStringList{"activity", "results", "memory", "resources"}));
    EXPECT_EQ(PhoneProjectModel::tabLabel(QStringLiteral("memory")), QStringLiteral("Memory"));
    // A model with no project and no snapshot already has a tab, so activity is the default and
    // not something that setting a project brings about.
    PhoneProjectModel model;
    EXPECT_EQ(model.tab(), ProjectViewTab::activity);
}
