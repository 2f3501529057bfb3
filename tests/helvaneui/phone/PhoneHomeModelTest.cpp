// What the phone's home screen shows of a workspace and the route each of
// its taps sends: the sections that appear, the projects cut to the limit
// with their footer, separators, provider marks, the header's activity and
// the counters' digits.

#include "HelvaneUI/phone/PhoneHomeModel.h"
#include "RowFields.h"

#include "HelvaneKit/connect/Fixtures.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Id, name and summary all come from the number, so project(1) is "p-1", "Project 1" and "Summary
// 1", the very texts the tests compare against. Left out, the providers stay an empty list, which
// the marks test uses for its second project.
ProjectRow project(int number, QList<ProviderKind> providers = {}) {
    ProjectRow row;
    row.id = QStringLiteral("p-%1").arg(number);
    row.name = QStringLiteral("Project %1").arg(number);
    row.summary = QStringLiteral("Summary %1").arg(number);
    row.glyph = QStringLiteral("P");
    row.activeProviders = std::move(providers);
    return row;
}

// Filled by position, with the flag last. The id is repeated in title and detail, so a row can be
// traced to its item, and the flag alone tells the two sections apart.
ReadyItem readyItem(const QString& id, bool needsYou) {
    return {id, QStringLiteral("Title ") + id, QStringLiteral("Detail ") + id, QStringLiteral("R"), needsYou};
}

// All agents share the id "a". The counters test still expects 1000 of them to count as 1000, so
// the model must count entries and not distinct ids.
AgentRow homeAgent(TaskState state) {
    AgentRow agent;
    agent.id = QStringLiteral("a");
    agent.state = state;
    return agent;
}

// Numbers start at 1 while list indexes start at 0, so the row at index 2 is "Project 3". A count
// of 0 skips the loop and gives a workspace without projects.
WorkspaceSnapshot withProjects(int count) {
    WorkspaceSnapshot snapshot;
    for (int number = 1; number <= count; ++number) {
        snapshot.projects.append(project(number));
    }
    return snapshot;
}

// Reads one key from every row, in row order. A row without the key adds an empty string instead
// of being skipped, so a wrong key shows up as a mismatch and not as a shorter list.
QStringList field(const QVariantList& rows, const char* name) {
    QStringList values;
    for (const QVariant& row : rows) {
        values.append(row.toMap().value(QString::fromLatin1(name)).toString());
    }
    return values;
}

// The function from go() captures this recorder's address and appends to its list. The recorder
// therefore has to stay alive, and must not be moved, for as long as taps may still be sent.
struct Recorder {
    QList<PhoneRoute> routes;
    PhoneGo go() {
        return [this](const PhoneRoute& route) { routes.append(route); };
    }
};

}  // namespace

// Splitting must be stable: each section keeps the order its items had in the snapshot. The mixed
// case interleaves r1, n1, r2, n2 and expects n1, n2 in one section and r1, r2 in the other, so
// sorting or appending at the front would be noticed.
TEST(PhoneHomeModel, ReadyItemsSplitIntoTheTwoSectionsInSnapshotOrder) {
    struct Case {
        const char* name;
        QList<ReadyItem> ready;
        QStringList needsYou;
        // The expected ids of the ready section; the underscore keeps it apart from the input list
        // above.
        QStringList ready_;
    };
    const Case cases[] = {
        {"none", {}, {}, {}},
        {"only needs you", {readyItem("n1", true), readyItem("n2", true)}, {"n1", "n2"}, {}},
        {"only ready", {readyItem("r1", false)}, {}, {"r1"}},
        {"mixed",
         {readyItem("r1", false), readyItem("n1", true), readyItem("r2", false), readyItem("n2", true)},
         {"n1", "n2"},
         {"r1", "r2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkspaceSnapshot snapshot = withProjects(1);
        snapshot.ready = c.ready;
        PhoneHomeModel model;
        model.setSnapshot(snapshot);
        EXPECT_EQ(field(model.needsYouRows(), "id"), c.needsYou);
        EXPECT_EQ(field(model.readyRows(), "id"), c.ready_);
    }
}

// Two source types end up under the same row keys: a ready item's detail and a project's summary
// both arrive as "subtitle", its title and the project's name as "title".
TEST(PhoneHomeModel, ARowCarriesItsItemsTexts) {
    WorkspaceSnapshot snapshot;
    snapshot.ready = {{QStringLiteral("n1"), QStringLiteral("Approve the plan"), QStringLiteral("Two tasks"),
                       QStringLiteral("✓"), true}};
    snapshot.projects = {project(1)};
    PhoneHomeModel model;
    model.setSnapshot(snapshot);
    const QVariantMap needs = model.needsYouRows().first().toMap();
    EXPECT_EQ(needs.value(QStringLiteral("title")).toString(), QStringLiteral("Approve the plan"));
    EXPECT_EQ(needs.value(QStringLiteral("subtitle")).toString(), QStringLiteral("Two tasks"));
    EXPECT_EQ(needs.value(QStringLiteral("glyph")).toString(), QStringLiteral("✓"));
    const QVariantMap row = model.projectRows().first().toMap();
    EXPECT_EQ(row.value(QStringLiteral("title")).toString(), QStringLiteral("Project 1"));
    EXPECT_EQ(row.value(QStringLiteral("subtitle")).toString(), QStringLiteral("Summary 1"));
}

TEST(PhoneHomeModel, ProjectsAreCutToTheLimitWithAFooterCountingThemAll) {
    struct Case {
        int projects;
        // Without a value the setter is not called at all, so those cases check the model's own
        // default of five.
        std::optional<int> maxProjects;
        int shown;
        const char* footer;
    };
    // The footer counts all projects, not the hidden ones: 6 projects show 5 rows and the text
    // says 6, not 1. It is empty whenever nothing was cut, as with exactly 5, or with 0 projects
    // at limit 0. A limit of -1 behaves like 0.
    const Case cases[] = {
        {5, std::nullopt, 5, ""},
        {6, std::nullopt, 5, "6 projects · search to find the rest"},
        {12, std::nullopt, 5, "12 projects · search to find the rest"},
        {3, 0, 0, "3 projects · search to find the rest"},
        {3, -1, 0, "3 projects · search to find the rest"},
        {0, std::nullopt, 0, ""},
        {0, 0, 0, ""},
        {2, 9, 2, ""},
    };
    for (const Case& c : cases) {
        // The 5 here only labels the trace for cases without a limit; it has to follow the default
        // if that changes.
        SCOPED_TRACE(testing::Message() << c.projects << " projects, limit " << c.maxProjects.value_or(5));
        PhoneHomeModel model;
        if (c.maxProjects) {
            model.setMaxProjects(*c.maxProjects);
        }
        model.setSnapshot(withProjects(c.projects));
        EXPECT_EQ(model.projectRows().size(), c.shown);
        EXPECT_EQ(model.shownProjects().size(), c.shown);
        // The footer holds a middle dot outside ASCII, so it is read as UTF-8 and not as Latin-1
        // like the plain names elsewhere.
        EXPECT_EQ(model.projectsFooter(), QString::fromUtf8(c.footer));
    }
}

TEST(PhoneHomeModel, EveryRowButTheLastOfASectionHasASeparator) {
    WorkspaceSnapshot snapshot = withProjects(3);
    // One item that needs the user and two that do not, so a section of a single row is covered:
    // its only row is also its last and gets no separator.
    snapshot.ready = {readyItem("n1", true), readyItem("r1", false), readyItem("r2", false)};
    PhoneHomeModel model;
    model.setSnapshot(snapshot);
    EXPECT_EQ(rowfields::separators(model.projectRows()), (QList<bool>{true, true, false}));
    EXPECT_EQ(rowfields::separators(model.needsYouRows()), (QList<bool>{false}));
    EXPECT_EQ(rowfields::separators(model.readyRows()), (QList<bool>{true, false}));
    // Lowering the limit after the snapshot is set must rework the rows. Project 2 had a separator
    // as the middle of three and loses it as the last of two.
    model.setMaxProjects(2);
    EXPECT_EQ(rowfields::separators(model.projectRows()), (QList<bool>{true, false})) << "the last shown row";
}

// Five providers go in and the first three come out in the order given, by name. A project without
// active providers has an empty list of marks.
TEST(PhoneHomeModel, AProjectShowsTheMarksOfItsFirstThreeProviders) {
    WorkspaceSnapshot snapshot;
    snapshot.projects = {project(1, {ProviderKind::codex, ProviderKind::claude, ProviderKind::gemini,
                                     ProviderKind::bedrock, ProviderKind::custom}),
                         project(2)};
    PhoneHomeModel model;
    model.setSnapshot(snapshot);
    EXPECT_EQ(model.projectRows().at(0).toMap().value(QStringLiteral("marks")).toStringList(),
              (QStringList{"codex", "claude", "gemini"}));
    EXPECT_TRUE(model.projectRows().at(1).toMap().value(QStringLiteral("marks")).toStringList().isEmpty());
}

TEST(PhoneHomeModel, EachTapSendsItsRoute) {
    WorkspaceSnapshot snapshot = Fixtures::snapshot(7, 2, std::nullopt);
    PhoneHomeModel model;
    model.setSnapshot(snapshot);
    Recorder recorder;
    model.setGo(recorder.go());
    model.openConversation();
    model.review();
    model.openProject(2);
    model.openReady();
    // With the default limit the valid indexes are 0 to 4, so 5 is the first one past the shown
    // rows, and -1 below lies under the range. Both must be ignored.
    model.openProject(5) /* not shown */;
    model.openProject(-1);
    // Six taps, four routes. Stopping here on a wrong count keeps the at() calls below inside the
    // list.
    ASSERT_EQ(recorder.routes.size(), 4);
    EXPECT_EQ(recorder.routes.at(0), PhoneRoute(phoneroute::Conversation{}));
    EXPECT_EQ(recorder.routes.at(1), PhoneRoute(phoneroute::Approval{}));
    EXPECT_EQ(recorder.routes.at(2), PhoneRoute(phoneroute::Project{snapshot.projects.at(2)})) << "the full row";
    EXPECT_EQ(recorder.routes.at(3), PhoneRoute(phoneroute::Ready{}));
}

// No setGo here, so the model has nobody to send to. Index 0 is a shown row, which means the tap
// is not turned away for its range. The test passes by getting through the calls without a crash.
TEST(PhoneHomeModel, WithoutAnOwnerTapsGoNowhere) {
    PhoneHomeModel model;
    model.setSnapshot(withProjects(1));
    model.openConversation();
    model.review();
    model.openProject(0);
    model.openReady();
    SUCCEED();
}

TEST(PhoneHomeModel, TheHeaderShowsAttentionBeforeWorkBeforeIdle) {
    struct Case {
        QList<TaskState> agents;
        bool readyNeedsYou;
        const char* activity;
    };
    // Waiting for approval or for sign-in, or a ready item that needs the user, gives attention
    // even beside a running agent. Running and validating count as work; queued and completed
    // leave the header idle, as does having no agents.
    const Case cases[] = {
        {{TaskState::running, TaskState::waitingForApproval}, false, "attention"},
        {{TaskState::running}, true, "attention"},
        {{TaskState::waitingForAuth}, false, "attention"},
        {{TaskState::running, TaskState::completed}, false, "working"},
        {{TaskState::validating}, false, "working"},
        {{TaskState::completed, TaskState::queued}, false, "idle"},
        {{}, false, "idle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.activity);
        WorkspaceSnapshot snapshot;
        for (const TaskState state : c.agents) {
            snapshot.agents.append(homeAgent(state));
        }
        // There is always one ready item, so the cases with false also prove that an item merely
        // being ready does not raise the activity.
        snapshot.ready = {readyItem("x", c.readyNeedsYou)};
        PhoneHomeModel model;
        model.setSnapshot(snapshot);
        EXPECT_EQ(model.activity(), QString::fromLatin1(c.activity));
    }
}

TEST(PhoneHomeModel, CountersArePlainDigitsWithoutTheNeedsYouCount) {
    WorkspaceSnapshot snapshot;
    // The first 12 agents run and the other 988 are queued. A total of four digits is needed to
    // show that no thousands separator is put in: "1000", not "1,000".
    for (int at = 0; at < 1000; ++at) {
        snapshot.agents.append(homeAgent(at < 12 ? TaskState::running : TaskState::queued));
    }
    snapshot.ready = {readyItem("r", false), readyItem("n", true)};
    PhoneHomeModel model;
    model.setSnapshot(snapshot);
    // Each counter is a pair of digits and label. Ready is 1 although two items are in the list,
    // because the one that needs the user is left out here and reported by needsYou() alone.
    EXPECT_EQ(model.counters(), (QVariantList{QStringList{"1000", "Resources"}, QStringList{"12", "Working"},
                                              QStringList{"1", "Ready"}}));
    EXPECT_EQ(model.working(), 12);
    EXPECT_EQ(model.ready(), 1);
    EXPECT_EQ(model.needsYou(), 1);
}

// Only the kind of source is named. The connect case carries an address, and none of it may appear
// in the name.
TEST(PhoneHomeModel, TheProvenanceIsNamedForItsBadge) {
    const std::pair<DataProvenance, const char*> cases[] = {
        {DataProvenance::fixture(), "fixture"},
        {DataProvenance::connect(QStringLiteral("https://connect.example")), "connect"},
        {DataProvenance::localRunner(), "localRunner"},
    };
    for (const auto& [provenance, name] : cases) {
        WorkspaceSnapshot snapshot;
        snapshot.provenance = provenance;
        PhoneHomeModel model;
        model.setSnapshot(snapshot);
        EXPECT_EQ(model.provenance(), QString::fromLatin1(name));
    }
}
