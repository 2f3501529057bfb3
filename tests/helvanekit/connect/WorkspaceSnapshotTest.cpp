/*
 * Checks the values behind a workspace view: the counters and agent groups that WorkspaceSnapshot
 * works out from its lists, the exact texts and the equality of the row records, the ViewState
 * cases and the DataProvenance badges. The small helpers build rows with a few fields set and
 * leave the rest at their defaults; the snapshot tests fill a snapshot with them and read the
 * result back through counters() or groupedAgents(). The ViewState and provenance tests need no
 * snapshot. Each test builds its own values, so none depends on another having run.
 */
#include "HelvaneKit/connect/WorkspaceSnapshot.h"
#include "HelvaneKit/connect/DataProvenance.h"
#include "HelvaneKit/connect/ViewState.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// Both texts are copied into QStrings, so a pointer into a temporary, such as toUtf8().constData()
// in the counter test, need only live until the call returns.
AgentRow agent(const char* id, TaskState state, ExecutionEnvironment environment = ExecutionEnvironment::local,
               const char* project = "p1") {
    AgentRow row;
    row.id = QString::fromUtf8(id);
    row.state = state;
    row.environment = environment;
    row.projectId = QString::fromUtf8(project);
    return row;
}

// needsYou decides which counter the item goes to; the texts stay null because no test here reads
// them.
ReadyItem item(const char* id, bool needsYou) {
    return ReadyItem{QString::fromUtf8(id), QString(), QString(), QString(), needsYou};
}

// Keeps the order of the group, so comparing the ids catches a wrong order as well as a wrong
// member.
QStringList idsOf(const QList<AgentRow>& agents) {
    QStringList ids;
    for (const AgentRow& row : agents) {
        ids.append(row.id);
    }
    return ids;
}

}  // namespace

TEST(WorkspaceCounters, AnEmptySnapshotCountsNothingAndGroupsNothing) {
    const WorkspaceSnapshot empty;
    EXPECT_EQ(empty.counters(), ProjectProjection::Counters{});
    // Without agents there is no group at all, rather than one empty group for each environment.
    EXPECT_TRUE(empty.groupedAgents(std::nullopt).isEmpty());
}

TEST(WorkspaceCounters, EachStateAddsOnlyWhereItBelongs) {
    WorkspaceSnapshot snapshot;
    // With one agent for each state, a counter over agents equals the number of states that feed
    // it. A new TaskState therefore changes the total of 16 and has to be placed here.
    for (const TaskState state : TaskState::allCases()) {
        snapshot.agents.append(agent(state.rawValue().toUtf8().constData(), state));
    }
    snapshot.ready = {item("a", false), item("b", true), item("c", false)};
    const ProjectProjection::Counters counters = snapshot.counters();
    EXPECT_EQ(counters.resources, 16);
    // reserved, dispatched, running, validating.
    EXPECT_EQ(counters.working, 4);
    // Items a and c. Item b needs the user, so it counts under needsYou instead.
    EXPECT_EQ(counters.ready, 2);
    // One ready item, plus waiting for a sign-in and for an approval; neither
    // failed nor waiting for a device or a dependency.
    EXPECT_EQ(counters.needsYou, 3);
    EXPECT_EQ(counters.ready + 1, snapshot.ready.size());
}

TEST(WorkspaceGrouping, GroupsFollowTheEnvironmentsAndRanksKeepTheSnapshotsOrder) {
    using enum ExecutionEnvironment;
    WorkspaceSnapshot snapshot;
    // A shared agent comes first and the running agents are spread among the others, so neither
    // the order of the groups nor the order inside one can come from this list alone.
    snapshot.agents = {
        agent("queued", TaskState::queued, shared),
        agent("validating", TaskState::validating, shared),
        agent("running-1", TaskState::running, local),
        agent("bedrock", TaskState::completed, bedrock),
        agent("approval", TaskState::waitingForApproval, local),
        agent("failed", TaskState::failed, local),
        agent("running-2", TaskState::running, local),
        agent("device", TaskState::waitingForDevice, local),
        agent("auth", TaskState::waitingForAuth, local),
        agent("other", TaskState::running, local, "p2"),
    };
    const QList<WorkspaceSnapshot::AgentGroup> groups = snapshot.groupedAgents(QStringLiteral("p1"));
    // Stops here if the size is wrong, as the lines below index groups 0 to 2. No agent runs on
    // founderAWS, and that environment gets no group.
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[0].first, local);
    // Approval, failed and auth lead, then the running agents, then the one waiting for a device.
    // Equal ranks keep their order from the snapshot, so running-1 stays ahead of running-2.
    EXPECT_EQ(idsOf(groups[0].second), (QStringList{"approval", "failed", "auth", "running-1", "running-2", "device"}));
    EXPECT_EQ(groups[1].first, shared);
    // validating moves ahead although queued was added first.
    EXPECT_EQ(idsOf(groups[1].second), (QStringList{"validating", "queued"}));
    EXPECT_EQ(groups[2].first, bedrock);
    EXPECT_EQ(WireEnum<ExecutionEnvironment>::rawValue(groups[2].first), "AWS Bedrock");

    const QList<WorkspaceSnapshot::AgentGroup> everyone = snapshot.groupedAgents(std::nullopt);
    ASSERT_EQ(everyone.size(), 3);
    // The six local agents of p1 plus "other" from p2, since nullopt means no project filter.
    EXPECT_EQ(everyone[0].second.size(), 7);
    EXPECT_TRUE(snapshot.groupedAgents(QStringLiteral("unknown")).isEmpty());
    // Project ids are compared with their case, so P1 does not find p1.
    EXPECT_TRUE(snapshot.groupedAgents(QStringLiteral("P1")).isEmpty());
}

TEST(WorkspaceRecords, EnvironmentsReadOnlyTheirExactTexts) {
    EXPECT_EQ(WireEnum<ExecutionEnvironment>::fromRawValue(u"Founder AWS runner"), ExecutionEnvironment::founderAWS);
    EXPECT_EQ(WireEnum<ExecutionEnvironment>::fromRawValue(u"Shared workspace"), ExecutionEnvironment::shared);
    // This is the enumerator's name in the code, which is not its text.
    EXPECT_EQ(WireEnum<ExecutionEnvironment>::fromRawValue(u"local"), std::nullopt);
    // Two spaces between the words: the text is not tidied before it is compared.
    EXPECT_EQ(WireEnum<ExecutionEnvironment>::fromRawValue(u"AWS  Bedrock"), std::nullopt);
}

TEST(WorkspaceRecords, RowsAreEqualOnlyWhenEveryFieldIs) {
    AgentRow a = agent("a", TaskState::running);
    AgentRow b = a;
    b.lastEvent = QStringLiteral("Tests running");
    EXPECT_NE(a, b);
    EXPECT_EQ(a, agent("a", TaskState::running));
    // Equal rows must hash alike, or a QSet could hold the same row twice.
    EXPECT_EQ(qHash(a), qHash(agent("a", TaskState::running)));

    ProjectRow p;
    p.activeProviders = {ProviderKind::claude, ProviderKind::codex};
    ProjectRow q = p;
    // The same providers in another order make a different row, because the list is compared
    // element by element.
    q.activeProviders = {ProviderKind::codex, ProviderKind::claude};
    EXPECT_NE(p, q);
    const QSet<ProjectRow> rows{p, q, p};
    EXPECT_EQ(rows.size(), 2);
}

TEST(ViewStateValue, OnlyTheCasesThatCarryAValueGiveIt) {
    using State = ViewState<int>;
    // A fixed time keeps the expectations independent of the clock. Dividing by the 86,400 seconds
    // of a day leaves 43,200, which is twelve hours into the UTC day.
    const QDateTime noon = QDateTime::fromSecsSinceEpoch(1'766'145'600, Qt::UTC);
    struct Case {
        const char* name;
        State state;
        std::optional<int> value;
        ViewStateCase kind;
    };
    // offline is the case that may or may not carry a value, so it has three rows; giving it a
    // time makes no difference to value().
    const Case cases[] = {
        {"loaded", State::loaded(1), 1, ViewStateCase::loaded},
        {"stale", State::stale(2, noon), 2, ViewStateCase::stale},
        {"partial", State::partial(3, {QStringLiteral("live activity")}), 3, ViewStateCase::partial},
        {"offline with a value", State::offline(4, std::nullopt), 4, ViewStateCase::offline},
        {"offline with a value and a time", State::offline(5, noon), 5, ViewStateCase::offline},
        {"offline without a value", State::offline(std::nullopt, noon), std::nullopt, ViewStateCase::offline},
        {"empty", State::empty(QStringLiteral("Nothing")), std::nullopt, ViewStateCase::empty},
        {"denied", State::denied(QStringLiteral("No")), std::nullopt, ViewStateCase::denied},
        {"error retryable", State::error(QStringLiteral("Oops"), true), std::nullopt, ViewStateCase::error},
        {"error final", State::error(QStringLiteral("Oops"), false), std::nullopt, ViewStateCase::error},
        {"loading", State::loading(), std::nullopt, ViewStateCase::loading},
    };
    for (const Case& each : cases) {
        // Names the row in a failure, which would otherwise show just the line inside the loop.
        SCOPED_TRACE(each.name);
        EXPECT_EQ(each.state.value(), each.value);
        EXPECT_EQ(each.state.kind(), each.kind);
    }
    // The loop looks at value() and kind(); these lines read the other parts that a case can
    // carry.
    EXPECT_EQ(State::stale(2, noon).lastUpdated(), noon);
    EXPECT_EQ(State::error(QStringLiteral("Oops"), true).retryable(), true);
    EXPECT_EQ(State::partial(3, {QStringLiteral("live activity")}).missing(), QStringList{"live activity"});
    EXPECT_EQ(State::denied(QStringLiteral("No")).text(), "No");
}

TEST(DataProvenanceBadge, OnlyDataThatIsNotLiveHasABadge) {
    EXPECT_EQ(DataProvenance::fixture().badge(), QString::fromUtf8("Fixture data · not connected"));
    EXPECT_EQ(DataProvenance::localRunner().badge(), QStringLiteral("Local"));
    // Live data gives nullopt rather than an empty text, so a caller has to test for a badge
    // before showing one.
    EXPECT_EQ(DataProvenance::connect(QStringLiteral("https://connect.example.test")).badge(), std::nullopt);
    EXPECT_EQ(DataProvenance::fixture().caseName(), QStringLiteral("fixture"));
    EXPECT_EQ(DataProvenance::localRunner().caseName(), QStringLiteral("localRunner"));
    EXPECT_EQ(DataProvenance::connect(QStringLiteral("https://connect.example.test")).caseName(),
              QStringLiteral("connect"));
}

TEST(DataProvenanceBadge, ProvenancesAreEqualAsCaseAndAddressText) {
    const DataProvenance bare = DataProvenance::connect(QStringLiteral("https://connect.example.test"));
    const DataProvenance slashed = DataProvenance::connect(QStringLiteral("https://connect.example.test/"));
    // The address is compared as text, so a trailing slash makes another provenance.
    EXPECT_NE(bare, slashed);
    EXPECT_EQ(bare, DataProvenance::connect(QStringLiteral("https://connect.example.test")));
    EXPECT_EQ(qHash(bare), qHash(DataProvenance::connect(QStringLiteral("https://connect.example.test"))));
    EXPECT_NE(DataProvenance::fixture(), DataProvenance::localRunner());
    // Five entries with bare among them twice, so four remain.
    const QSet<DataProvenance> all{bare, slashed, DataProvenance::fixture(), DataProvenance::localRunner(), bare};
    EXPECT_EQ(all.size(), 4);
}
