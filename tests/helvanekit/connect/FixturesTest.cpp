/*
 * Pins the sample workspace that Fixtures makes and FixtureDataSource serves through load().
 * Projects and members come from counts, agents take their project and owner from those lists in
 * turn, and the project rows agree with the agents that fell to them. A change to the order of one
 * list therefore shows up in several expectations here. The remaining tests cover counts at their
 * limits, the fixed setup samples and the slugs that serve as project ids.
 */
#include "HelvaneKit/connect/Fixtures.h"
#include "HelvaneKit/connect/FixtureDataSource.h"
#include "support/Await.h"

#include <QtConcurrent>

#include <gtest/gtest.h>

#include <limits>

using testsupport::await;

// Names after the lead projects carry their place in the whole list, so the fourth is "Project 04"
// and not 01. Numbers are padded to two digits and grow to three at 100. Zero and negative counts
// give an empty list.
TEST(FixtureProjects, NamesStartWithTheLeadProjectsAndAreCutToTheCount) {
    EXPECT_EQ(Fixtures::leadProjects(),
              (QStringList{"Brackwell", "Square One", QString::fromUtf8("Brackwell’s Crew")}));
    EXPECT_TRUE(Fixtures::projectNames(0).isEmpty());
    EXPECT_TRUE(Fixtures::projectNames(-1).isEmpty());
    EXPECT_EQ(Fixtures::projectNames(2), (QStringList{"Brackwell", "Square One"}));
    EXPECT_EQ(Fixtures::projectNames(5), (QStringList{"Brackwell", "Square One", QString::fromUtf8("Brackwell’s Crew"),
                                                      "Project 04", "Project 05"}));
    const QStringList hundred = Fixtures::projectNames(100);
    ASSERT_EQ(hundred.size(), 100);
    EXPECT_EQ(hundred[9], "Project 10");
    EXPECT_EQ(hundred.last(), "Project 100");
}

// Ids count from zero and names from one, so "member-2" is called "Member 3".
TEST(FixtureMembers, TheFirstTwoAreNamedAndTheRestNumbered) {
    const QList<Member> four = Fixtures::members(4);
    EXPECT_EQ(four, (QList<Member>{{"member-0", "You", 2},
                                   {"member-1", "Morlan", 2},
                                   {"member-2", "Member 3", 3},
                                   {"member-3", "Member 4", 1}}));
    EXPECT_TRUE(Fixtures::members(0).isEmpty());
    EXPECT_TRUE(Fixtures::members(-3).isEmpty());
}

TEST(FixtureAgents, ThreeProjectsAndTwoMembersGiveTheFiveListedAgents) {
    // No agent count is given, only three projects and two members; the five agents come from the
    // default for two members.
    const FixtureDataSource source(3, 2);
    EXPECT_EQ(source.provenance(), DataProvenance::fixture());
    const ViewState<WorkspaceSnapshot> state = await(source.load());
    // Asserted and not just expected, because the next line takes the value, which is there only
    // for a loaded state.
    ASSERT_EQ(state.kind(), ViewStateCase::loaded);
    const WorkspaceSnapshot workspace = *state.value();
    const QString crew = QString::fromUtf8("Brackwell’s Crew");
    using enum ExecutionEnvironment;
    // Each column repeats at its own length. Agent 3 has project 3 mod 3 = 0, Brackwell, and owner
    // 3 mod 2 = 1, Morlan, with the fourth provider, bedrock. Agent 4 has project 1, Square One,
    // and owner 0, You, and the providers start again at claude.
    const QList<AgentRow> expected{
        {"agent-0", ProviderKind::claude, "Booking experience", "brackwell", "Brackwell", "You", local,
         TaskState::completed, "Ready"},
        {"agent-1", ProviderKind::codex, "Operator API", "square-one", "Square One", "Morlan", local,
         TaskState::running, "Tests running"},
        {"agent-2", ProviderKind::gemini, "Mobile visual QA", "brackwells-crew", crew, "You", local, TaskState::running,
         "Tests running"},
        {"agent-3", ProviderKind::bedrock, "Research", "brackwell", "Brackwell", "Morlan", bedrock, TaskState::running,
         "Tests running"},
        {"agent-4", ProviderKind::claude, "Integration tests", "square-one", "Square One", "You", shared,
         TaskState::running, "Tests running"},
    };
    EXPECT_EQ(workspace.agents, expected);
    EXPECT_EQ(workspace.connection, "Not connected");
    EXPECT_EQ(workspace.provenance, DataProvenance::fixture());

    ASSERT_EQ(workspace.projects.size(), 3);
    const ProjectRow& brackwell = workspace.projects[0];
    // Agents 0 and 3 belong to Brackwell. Agent 0 is completed, so its provider claude is not
    // among the active ones; only the running bedrock agent counts, which gives one active and
    // none waiting.
    EXPECT_EQ(brackwell, (ProjectRow{"brackwell",
                                     "Brackwell",
                                     QString::fromUtf8("Booking experience · 3 tasks"),
                                     QString::fromUtf8("↗"),
                                     true,
                                     2,
                                     {ProviderKind::bedrock},
                                     1,
                                     0,
                                     "2m ago"}));
    // Square One has agent 1 on codex and agent 4 on claude, both running. The list still names
    // claude first, so it does not follow the order of the agents.
    EXPECT_EQ(workspace.projects[1].activeProviders, (QList<ProviderKind>{ProviderKind::claude, ProviderKind::codex}));
    EXPECT_EQ(workspace.projects[1].glyph, QString::fromUtf8("▣"));
    EXPECT_EQ(workspace.projects[2].shared, false);
    EXPECT_EQ(workspace.projects[2].memberCount, 1);
    EXPECT_EQ(workspace.projects[2].glyph, QString::fromUtf8("◌"));
    EXPECT_EQ(workspace.projects[2].summary, QString::fromUtf8("Lead metrics · Calls"));

    // Loading again must give an equal value: the sample data does not move on between calls.
    EXPECT_EQ(await(source.load()).value(), state.value());
}

TEST(FixtureAgents, LaterAgentsWaitForApprovalOrQueueAndOnlyJoinTheFirstThreeProjects) {
    const WorkspaceSnapshot workspace = Fixtures::snapshot(10, 8, std::nullopt);
    // Eight members and no explicit count give twice as many agents.
    ASSERT_EQ(workspace.agents.size(), 16);
    EXPECT_EQ(workspace.agents[9].state, TaskState::queued);
    EXPECT_EQ(workspace.agents[9].lastEvent, "Queued");
    EXPECT_EQ(workspace.agents[11].state, TaskState::completed);
    // Index 13 is the one waiting agent this test looks at; its owner is found by 13 mod 8 = 5,
    // the sixth member, hence "Member 6".
    EXPECT_EQ(workspace.agents[13].state, TaskState::waitingForApproval);
    EXPECT_EQ(workspace.agents[13].lastEvent, "Needs approval");
    EXPECT_EQ(workspace.agents[13].owner, "Member 6");
    EXPECT_EQ(workspace.agents[6].environment, ExecutionEnvironment::founderAWS);
    ASSERT_EQ(workspace.projects.size(), 10);
    // Agent 13 waits in the second project.
    EXPECT_EQ(workspace.projects[1].needsYou, 1);
    // Sixteen agents would reach the fourth project if they were dealt over all ten: agent 13
    // would land there. They go round the first three only, so each row from index 3 on must show
    // an idle project.
    for (qsizetype index = 3; index < workspace.projects.size(); ++index) {
        const ProjectRow& row = workspace.projects[index];
        SCOPED_TRACE(row.name.toStdString());
        EXPECT_TRUE(row.activeProviders.isEmpty());
        EXPECT_EQ(row.activeCount, 0);
        EXPECT_EQ(row.needsYou, 0);
        EXPECT_EQ(row.summary, "No recent activity");
        EXPECT_EQ(row.lastUpdate, QString::fromUtf8("—"));
        EXPECT_EQ(row.memberCount, 1);
    }
    // The fourth project has the same glyph as the first, so the three glyphs start over.
    EXPECT_EQ(workspace.projects[3].glyph, QString::fromUtf8("↗"));
    // The id is the slug of the name "Project 10", not an index counted from zero.
    EXPECT_EQ(workspace.projects[9].id, "project-10");
}

// With empty lists there is nothing to take turns over, so each agent falls back to the first lead
// project and the first member. A negative count gives no agents.
TEST(FixtureAgents, WithoutProjectsOrMembersAgentsWorkInBrackwellForYou) {
    const QList<AgentRow> agents = Fixtures::agents(3, {}, {});
    // Stops here on a wrong size, since the loop below would pass without checking anything if the
    // list were empty.
    ASSERT_EQ(agents.size(), 3);
    for (const AgentRow& agent : agents) {
        EXPECT_EQ(agent.projectName, "Brackwell");
        EXPECT_EQ(agent.projectId, "brackwell");
        EXPECT_EQ(agent.owner, "You");
    }
    EXPECT_TRUE(Fixtures::agents(-2, {}, {}).isEmpty());
}

TEST(FixtureSnapshot, EmptyAndExplicitCountsKeepTheReadyItems) {
    // The ready items do not depend on the counts: an empty workspace still lists all three.
    const WorkspaceSnapshot nothing = Fixtures::snapshot(0, 0, std::nullopt);
    EXPECT_TRUE(nothing.projects.isEmpty());
    EXPECT_TRUE(nothing.agents.isEmpty());
    EXPECT_TRUE(nothing.members.isEmpty());
    EXPECT_EQ(nothing.connection, "Not connected");
    EXPECT_EQ(nothing.ready, (QList<ReadyItem>{
                                 {"r1", "50 outreach drafts", QString::fromUtf8("Brackwell · Sample review"),
                                  QString::fromUtf8("✉"), false},
                                 {"r2", "Research tool request", QString::fromUtf8("Shared approval · Perplexity"),
                                  QString::fromUtf8("≋"), true},
                                 {"r3", "Night Shift", "3 unfinished tasks", QString::fromUtf8("☾"), false},
                             }));
    // No projects and no agents leave the first two counters at zero; the 2 and the 1 agree with
    // the two ready items marked false and the one marked true.
    EXPECT_EQ(nothing.counters(), (ProjectProjection::Counters{0, 0, 2, 1}));

    // An explicit zero is a real count and gives no agents. Only nullopt asks for the default,
    // which is eight for four members.
    EXPECT_TRUE(Fixtures::snapshot(3, 4, 0).agents.isEmpty());
    EXPECT_EQ(Fixtures::snapshot(3, 4, std::nullopt).agents.size(), 8);

    // Members without projects still get their default agents. These name Brackwell although the
    // snapshot lists no such project, so code that looks up an agent's project by id must cope
    // with finding none.
    const WorkspaceSnapshot unlisted = Fixtures::snapshot(0, 2, std::nullopt);
    EXPECT_TRUE(unlisted.projects.isEmpty());
    ASSERT_EQ(unlisted.agents.size(), 5);
    for (const AgentRow& agent : unlisted.agents) {
        EXPECT_EQ(agent.projectName, "Brackwell");
        EXPECT_EQ(agent.projectId, "brackwell");
    }
}

// Negative counts act like zero, for projects and members as well as for an explicit agent count.
TEST(FixtureSnapshot, NegativeAndHugeCountsStayWithinWhatCanBeMade) {
    const WorkspaceSnapshot negative = Fixtures::snapshot(-4, -7, std::nullopt);
    EXPECT_TRUE(negative.projects.isEmpty());
    EXPECT_TRUE(negative.members.isEmpty());
    EXPECT_TRUE(negative.agents.isEmpty());
    EXPECT_TRUE(Fixtures::snapshot(1, 1, -5).agents.isEmpty());
    // The default is twice the members but at least five once there is a member: 2 gives 5 and not
    // 4, while 3 gives 6. With no members the minimum does not apply and the result is 0.
    EXPECT_EQ(Fixtures::defaultAgentCount(2), 5);
    EXPECT_EQ(Fixtures::defaultAgentCount(3), 6);
    EXPECT_EQ(Fixtures::defaultAgentCount(0), 0);
    EXPECT_EQ(Fixtures::defaultAgentCount(-1), 0);
    EXPECT_EQ(Fixtures::defaultAgentCount(std::numeric_limits<int>::min()), 0);
    // The largest count whose double still fits. With a 32-bit int, 1073741823 doubles to
    // 2147483646, one below the maximum. One member more would overflow, so the result is held at
    // the maximum from there on.
    EXPECT_EQ(Fixtures::defaultAgentCount(std::numeric_limits<int>::max() / 2), std::numeric_limits<int>::max() - 1);
    EXPECT_EQ(Fixtures::defaultAgentCount(std::numeric_limits<int>::max() / 2 + 1), std::numeric_limits<int>::max());
    EXPECT_EQ(Fixtures::defaultAgentCount(std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
}

TEST(FixtureSamples, AdaptersPermissionsAndThePlanAreAsListed) {
    const QString probe = QStringLiteral("PATH probe (fixture)");
    EXPECT_EQ(Fixtures::detectedAdapters(),
              (QList<DetectedAdapter>{{ProviderKind::claude, AdapterDetection::detected, std::nullopt, probe},
                                      {ProviderKind::codex, AdapterDetection::detected, std::nullopt, probe},
                                      {ProviderKind::gemini, AdapterDetection::notInstalled, std::nullopt, probe}}));

    // Bound as a reference and not copied, because the address of this list is compared further
    // down.
    const QList<PermissionItem>& permissions = Fixtures::permissions();
    EXPECT_EQ(permissions,
              (QList<PermissionItem>{
                  {"runner", "Background runner", "Tasks continue when the interface closes.", false,
                   PermissionStatus::notDetermined},
                  {"screen", "Screen viewing", "Optional live window preview.", true, PermissionStatus::notDetermined},
                  {"control", "Computer control", "Optional authorized remote interaction.", true,
                   PermissionStatus::notDetermined},
              }));
    // Made once, whoever asks first.
    const QList<const QList<PermissionItem>*> seen =
        QtConcurrent::blockingMapped(QList<int>{1, 2, 3, 4, 5, 6, 7, 8}, [](int) { return &Fixtures::permissions(); });
    // Compares addresses and not contents: equal lists at different places would mean that a list
    // was made for each call or thread. The pointers may be kept after the mapped calls end
    // because they lead to that one shared list.
    for (const QList<PermissionItem>* each : seen) {
        EXPECT_EQ(each, &permissions);
    }

    // The sample plan starts out unapproved. Its items name their owners in the possessive, "Your"
    // and "Morlan’s", so they do not match the owner names of the agent rows.
    const PlanPreview plan = Fixtures::samplePlan();
    EXPECT_EQ(plan.planId, "plan-fixture");
    EXPECT_EQ(plan.revision, 1);
    EXPECT_EQ(plan.summary, QString::fromUtf8("Tomorrow’s work is divided between two authorized workspaces."));
    EXPECT_EQ(plan.costNote, QString::fromUtf8("2 tasks · tomorrow · estimated cost unknown"));
    EXPECT_FALSE(plan.approved);
    EXPECT_EQ(plan.items,
              (QList<PlanPreview::Item>{{"Your", ProviderKind::claude, "Booking validation"},
                                        {QString::fromUtf8("Morlan’s"), ProviderKind::codex, "API review"}}));
}

// Only the typographic apostrophe is dropped; the straight one in "It's" stays. Blanks are
// replaced one by one, so two in a row give two dashes. Project ids come out in this form, so a
// change here changes them too.
TEST(FixtureSlug, LowerCaseWithoutTypographicApostrophesAndDashesForBlanks) {
    EXPECT_EQ(Fixtures::slug(QStringLiteral("Square One")), "square-one");
    EXPECT_EQ(Fixtures::slug(QString::fromUtf8("Brackwell’s Crew")), "brackwells-crew");
    EXPECT_EQ(Fixtures::slug(QStringLiteral("It's  Two")), "it's--two");
}
