// What the phone's team screen shows of a workspace: the counters, the
// listed members with their devices, agents and providers, the footer past
// the limit, and the search over the members' names.

#include "HelvaneUI/phone/PhoneTeamModel.h"

#include "RowFields.h"

#include <gtest/gtest.h>

namespace {

// Members are numbered from 0, each with two devices, so team(1) holds just "Member 0". The
// counter test below relies on that name to give the member an agent.
WorkspaceSnapshot team(int members) {
    WorkspaceSnapshot snapshot;
    for (int at = 0; at < members; ++at) {
        snapshot.members.append({QStringLiteral("m%1").arg(at), QStringLiteral("Member %1").arg(at), 2});
    }
    return snapshot;
}

// The id is made of owner and provider, so two calls with the same pair give two agents with one
// id. The tests below that add such pairs expect both to be counted.
AgentRow ownedBy(const QString& owner, ProviderKind provider = ProviderKind::claude,
                 TaskState state = TaskState::running) {
    AgentRow agent;
    agent.id = owner + provider.rawValue();
    agent.owner = owner;
    agent.provider = provider;
    agent.state = state;
    return agent;
}

// The index must be below the number of listed rows, which the limit and the search can make
// smaller than the number of members.
QVariantMap rowOf(const PhoneTeamModel& model, int at) {
    return model.memberRows().at(at).toMap();
}

}  // namespace

TEST(PhoneTeamModel, TheLimitCutsTheListAndTheFooterSaysHowMuch) {
    struct Case {
        int members;
        int limit;
        int rows;
        const char* footer;
    };
    // A limit equal to the number of members cuts nothing and leaves the footer empty, while one
    // member more gives "8 of 9". A negative limit acts as zero, and with no members there is no
    // footer under either limit tried.
    const Case cases[] = {
        {8, 8, 8, ""},
        {9, 8, 8, "Showing 8 of 9 · search to find anyone"},
        {3, 0, 0, "Showing 0 of 3 · search to find anyone"},
        {3, -1, 0, "Showing 0 of 3 · search to find anyone"},
        {0, -1, 0, ""},
        {0, 8, 0, ""},
    };
    for (const Case& given : cases) {
        PhoneTeamModel model;
        model.setLimit(given.limit);
        model.setSnapshot(team(given.members));
        SCOPED_TRACE(testing::Message() << given.members << " members, limit " << given.limit);
        EXPECT_EQ(model.memberRows().size(), given.rows);
        EXPECT_EQ(model.footer(), QString::fromUtf8(given.footer));
        // Builds the expected hairlines: true for each row except the last, so eight rows give
        // seven true and one false. The check for an empty list is needed because last() may not
        // be called on one.
        QList<bool> lines(given.rows, true);
        if (!lines.isEmpty()) {
            lines.last() = false;
        }
        EXPECT_EQ(rowfields::separators(model.memberRows()), lines);
    }
}

TEST(PhoneTeamModel, SubtitleAndCountersCountTheWholeWorkspace) {
    WorkspaceSnapshot snapshot = team(1);
    // Only the first agent belongs to a listed member. The counters must still show 3 resources,
    // one of them waiting for approval, while the member's own row shows 1.
    snapshot.agents = {ownedBy(QStringLiteral("Member 0")), ownedBy(QStringLiteral("Nobody")),
                       ownedBy(QStringLiteral("Nobody"), ProviderKind::codex, TaskState::waitingForApproval)};
    PhoneTeamModel model;
    model.setSnapshot(snapshot);
    // The heading keeps the word "members" at a count of one; the singular forms apply in the
    // member rows.
    EXPECT_EQ(model.subtitle(), QStringLiteral("1 members · shared workspace"));
    EXPECT_EQ(model.counters(), (QVariantList{QStringList{QStringLiteral("1"), QStringLiteral("Members")},
                                              QStringList{QStringLiteral("3"), QStringLiteral("Resources")},
                                              QStringList{QStringLiteral("1"), QStringLiteral("Needs review")}}));
    EXPECT_EQ(rowOf(model, 0).value(QStringLiteral("subtitle")).toString(), QStringLiteral("2 devices · 1 resource"));
    // A single row is also the last one, so it has no hairline.
    EXPECT_FALSE(rowOf(model, 0).value(QStringLiteral("separator")).toBool());

    PhoneTeamModel empty;
    // An empty snapshot must still give three counters, each with a zero, and not an empty list.
    empty.setSnapshot({});
    EXPECT_EQ(empty.subtitle(), QStringLiteral("0 members · shared workspace"));
    EXPECT_EQ(empty.counters(), (QVariantList{QStringList{QStringLiteral("0"), QStringLiteral("Members")},
                                              QStringList{QStringLiteral("0"), QStringLiteral("Resources")},
                                              QStringList{QStringLiteral("0"), QStringLiteral("Needs review")}}));
    EXPECT_TRUE(empty.memberRows().isEmpty());
    EXPECT_TRUE(empty.footer().isEmpty());
}

TEST(PhoneTeamModel, DevicesAndResourcesTakeAnSUnlessThereIsExactlyOne) {
    // Each noun follows its own number, and zero takes the plural: the second and third cases put
    // a zero on either side.
    const std::tuple<int, int, const char*> cases[] = {
        {1, 1, "1 device · 1 resource"},
        {0, 2, "0 devices · 2 resources"},
        {2, 0, "2 devices · 0 resources"},
    };
    for (const auto& [devices, agents, subtitle] : cases) {
        WorkspaceSnapshot snapshot;
        snapshot.members = {{QStringLiteral("m"), QStringLiteral("Ada"), devices}};
        for (int at = 0; at < agents; ++at) {
            snapshot.agents.append(ownedBy(QStringLiteral("Ada")));
        }
        PhoneTeamModel model;
        model.setSnapshot(snapshot);
        EXPECT_EQ(rowOf(model, 0).value(QStringLiteral("subtitle")).toString(), QString::fromUtf8(subtitle));
    }
}

TEST(PhoneTeamModel, ProvidersAreDistinctByRawValueAndAtMostThree) {
    // Gives one member an agent of each listed kind, in that order, and returns the providers
    // shown on the member's row.
    const auto providersOf = [](const QList<ProviderKind>& kinds) {
        WorkspaceSnapshot snapshot;
        snapshot.members = {{QStringLiteral("m"), QStringLiteral("Ada"), 1}};
        for (const ProviderKind kind : kinds) {
            snapshot.agents.append(ownedBy(QStringLiteral("Ada"), kind));
        }
        PhoneTeamModel model;
        model.setSnapshot(snapshot);
        return rowOf(model, 0).value(QStringLiteral("providers")).toStringList();
    };
    // The second claude agent adds nothing. These kinds are already in alphabetical order, so this
    // case alone says nothing about sorting.
    EXPECT_EQ(providersOf({ProviderKind::claude, ProviderKind::codex, ProviderKind::gemini, ProviderKind::claude}),
              (QStringList{QStringLiteral("claude"), QStringLiteral("codex"), QStringLiteral("gemini")}));
    // The five kinds are sorted by raw value before the list is cut to three. Cutting first would
    // keep gemini, claude and codex; sorting first drops codex and gemini from the end.
    EXPECT_EQ(providersOf({ProviderKind::gemini, ProviderKind::claude, ProviderKind::codex, ProviderKind::bedrock,
                           ProviderKind::antigravity}),
              (QStringList{QStringLiteral("antigravity"), QStringLiteral("bedrock"), QStringLiteral("claude")}));
    EXPECT_TRUE(providersOf({}).isEmpty());
}

TEST(PhoneTeamModel, OwnersMatchNamesUnderCanonicalEquivalenceWithCaseCounting) {
    WorkspaceSnapshot snapshot;
    snapshot.members = {{QStringLiteral("j"), QStringLiteral("Jos\u00E9"), 1}};
    // The accented letter is written as one code point in the first owner and as a plain letter
    // plus a combining accent in the second, and both match the member. The third lacks the accent
    // and the capital, the fourth only the capital, and neither matches. Each owner has a provider
    // of its own, so the provider list tells which two were counted.
    snapshot.agents = {ownedBy(QStringLiteral("Jos\u00E9"), ProviderKind::claude),
                       ownedBy(QStringLiteral("Jose\u0301"), ProviderKind::codex),
                       ownedBy(QStringLiteral("jose"), ProviderKind::gemini),
                       ownedBy(QStringLiteral("jos\u00E9"), ProviderKind::bedrock)};
    PhoneTeamModel model;
    model.setSnapshot(snapshot);
    EXPECT_EQ(rowOf(model, 0).value(QStringLiteral("subtitle")).toString(), QStringLiteral("1 device · 2 resources"));
    EXPECT_EQ(rowOf(model, 0).value(QStringLiteral("providers")).toStringList(),
              (QStringList{QStringLiteral("claude"), QStringLiteral("codex")}));
}

TEST(PhoneTeamModel, TwoMembersOfOneNameShareTheirAgents) {
    WorkspaceSnapshot snapshot;
    // Agents are matched to members by name and not by id, so the one agent counts for both rows.
    // The resources on the rows can thus add up to more than the number of agents: here 1 and 1
    // from a single agent.
    snapshot.members = {{QStringLiteral("a"), QStringLiteral("Sam"), 1},
                        {QStringLiteral("b"), QStringLiteral("Sam"), 3}};
    snapshot.agents = {ownedBy(QStringLiteral("Sam"))};
    PhoneTeamModel model;
    model.setSnapshot(snapshot);
    EXPECT_EQ(rowOf(model, 0).value(QStringLiteral("subtitle")).toString(), QStringLiteral("1 device · 1 resource"));
    EXPECT_EQ(rowOf(model, 1).value(QStringLiteral("subtitle")).toString(), QStringLiteral("3 devices · 1 resource"));
}

TEST(PhoneTeamModel, TheSearchKeepsItsTextAndListsTheMembersWhoseNameHoldsIt) {
    WorkspaceSnapshot snapshot;
    // The four names differ in letter case, in having the accent and in how it is encoded, so that
    // each of these can be told apart by what the search finds.
    const QStringList names{QStringLiteral("Jos\u00E9 Ruiz"), QStringLiteral("Ada"), QStringLiteral("JOSE\u0301 Lee"),
                            QStringLiteral("Jose Plain")};
    for (const QString& name : names) {
        snapshot.members.append({name, name, 1});
    }
    PhoneTeamModel model;
    // With a limit of 1 the list can't show how many members match, so that number has to be read
    // from the match count and the footer.
    model.setLimit(1);
    model.setSnapshot(snapshot);
    EXPECT_EQ(model.footer(), QStringLiteral("Showing 1 of 4 · search to find anyone"));

    model.setQuery(QStringLiteral("jos\u00E9"));
    EXPECT_EQ(model.query(), QStringLiteral("jos\u00E9")) << "kept as typed";
    // The count is taken before the limit cuts the list: the first and third names match, but one
    // row is shown. Unlike the matching of owners above, the search ignores case.
    EXPECT_EQ(model.matchCount(), 2) << "composed or not, in any case, but not without the accent";
    EXPECT_EQ(rowOf(model, 0).value(QStringLiteral("name")).toString(), QStringLiteral("Jos\u00E9 Ruiz"));
    // The total in the footer is now the number of matches, 2, and no longer the 4 members of the
    // workspace.
    EXPECT_EQ(model.footer(), QStringLiteral("Showing 1 of 2 · search to find anyone"));

    model.setQuery(QStringLiteral("zz"));
    EXPECT_TRUE(model.memberRows().isEmpty());
    // With no match the footer is empty and does not read "Showing 0 of 0", since nothing was cut
    // off.
    EXPECT_TRUE(model.footer().isEmpty());
    // Clearing the query must bring back the whole list on the same model, so a search leaves no
    // filter behind.
    model.setQuery(QString());
    EXPECT_EQ(model.matchCount(), 4) << "an empty field lists everyone";
}
