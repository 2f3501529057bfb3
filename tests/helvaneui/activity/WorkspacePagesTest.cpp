// The workspace home and a project's page: the projects within the home's
// limit with their trails and the line of those left out, the ready rows,
// the counters, what each load state shows and hands the composer, the
// project page's counters, tabs, environment groups with their fold and
// row texts; and both pages drawn over the sample workspace dark and
// light, live and still.

#include "OffscreenWindow.h"

#include "HelvaneKit/connect/Fixtures.h"
#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/activity/HomeLook.h"
#include "HelvaneUI/activity/HomeModel.h"
#include "HelvaneUI/activity/ProjectPageLook.h"
#include "HelvaneUI/activity/ProjectViewModel.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Scheme = platform::DesktopAppearance::ColorScheme;

// The number sets the id, name and summary, so project(1) is "p1", the project that agent()
// assigns its rows to by default.
ProjectRow project(int n, QList<ProviderKind> providers = {}, int needsYou = 0) {
    ProjectRow row;
    row.id = u"p%1"_s.arg(n);
    row.name = u"Project %1"_s.arg(n);
    row.summary = u"Summary %1"_s.arg(n);
    row.glyph = u"P"_s;
    row.activeProviders = std::move(providers);
    row.needsYou = needsYou;
    return row;
}

// Ids run from p1 to p followed by the count, and a count of 0 gives no projects. Agents and ready
// items are left for the test to add.
WorkspaceSnapshot withProjects(int count) {
    WorkspaceSnapshot snapshot;
    for (int n = 1; n <= count; ++n) {
        snapshot.projects << project(n);
    }
    return snapshot;
}

// The title and the owner come back in the row texts: id "a" gives the subtitle "Task a · Morlan".
// An agent belongs to project p1 unless told otherwise.
AgentRow agent(const QString& id, TaskState state, ExecutionEnvironment environment = ExecutionEnvironment::local,
               const QString& projectId = u"p1"_s, ProviderKind provider = ProviderKind::claude) {
    AgentRow row;
    row.id = id;
    row.provider = provider;
    row.title = u"Task "_s + id;
    row.projectId = projectId;
    row.owner = u"Morlan"_s;
    row.environment = environment;
    row.state = state;
    return row;
}

ReadyItem readyItem(const QString& id, bool needsYou) {
    return ReadyItem{id, u"Item "_s + id, u"Detail "_s + id, u"R"_s, needsYou};
}

// Turns each counter of a strip, a list of number and label, into one text such as "3 Resources",
// so that a whole strip compares in one line.
QStringList pairs(const QVariantList& strip) {
    QStringList texts;
    for (const QVariant& pair : strip) {
        texts << pair.toStringList().join(u' ');
    }
    return texts;
}

}  // namespace

TEST(HomeView, TheProjectsWithinTheLimitAndTheLineOfThoseLeftOut) {
    // The trailing number is the count of all projects, not of those shown, and appears only when
    // some are left out: 9 projects under a limit of 8 show 8, trail "9" and leave 9 - 8 = 1 for
    // the line. Where all fit, both texts are empty.
    const struct {
        const char* name;
        int projects;
        int limit;
        qsizetype shown;
        const char* trailing;
        const char* more;
    } cases[] = {
        {"exactly the limit", 8, 8, 8, "", ""},
        {"one more than the limit", 9, 8, 8, "9", "+ 1 more · search in workspace"},
        {"a limit of zero", 5, 0, 0, "5", "+ 5 more · search in workspace"},
        {"a negative limit counts as zero", 5, -3, 0, "5", "+ 5 more · search in workspace"},
        {"no projects", 0, 8, 0, "", ""},
    };
    for (const auto& c : cases) {
        // A new model for each case, so no limit or snapshot carries over from the one before.
        HomeModel home;
        home.setMaxProjects(c.limit);
        home.setState(HomeModel::Snapshot::loaded(withProjects(c.projects)));
        EXPECT_EQ(home.projects().size(), c.shown) << c.name;
        EXPECT_EQ(home.projectsTrailing(), QString::fromUtf8(c.trailing)) << c.name;
        EXPECT_EQ(home.moreLine(), QString::fromUtf8(c.more)) << c.name;
    }
}

TEST(HomeView, AProjectsTrailShowsThreeProvidersAndTheHandWhenItNeedsYou) {
    const ProjectRow five = project(
        1, {ProviderKind::claude, ProviderKind::codex, ProviderKind::gemini, ProviderKind::bedrock, ProviderKind::fake},
        1);
    // The first three providers are kept in their given order; the fourth and fifth are dropped
    // without a sign.
    EXPECT_EQ(homelook::trailProviders(five), (QStringList{u"claude"_s, u"codex"_s, u"gemini"_s}));
    EXPECT_TRUE(homelook::projectEntry(five).value(u"needsYou"_s).toBool());
    const ProjectRow none = project(2);
    EXPECT_TRUE(homelook::trailProviders(none).isEmpty());
    EXPECT_FALSE(homelook::projectEntry(none).value(u"needsYou"_s).toBool());
}

TEST(HomeView, AReadyRowIsAmberWithThePillWhenItNeedsYouElseBlue) {
    const Palette palette = Palette::dark();
    EXPECT_TRUE(homelook::readyEntry(readyItem(u"a"_s, true)).value(u"needsYou"_s).toBool());
    EXPECT_EQ(HomeModel::readyTint(true, palette), palette.warning);
    EXPECT_FALSE(homelook::readyEntry(readyItem(u"b"_s, false)).value(u"needsYou"_s).toBool());
    // The blue is pinned by its channel values, so any change of the tint fails here, while the
    // amber follows the palette's warning colour.
    EXPECT_EQ(HomeModel::readyTint(false, palette), QColor(134, 168, 224));
}

TEST(HomeView, TheCountersOfAgentsAndReadyItems) {
    WorkspaceSnapshot snapshot = withProjects(2);
    snapshot.agents = {agent(u"a1"_s, TaskState::running), agent(u"a2"_s, TaskState::running),
                       agent(u"a3"_s, TaskState::waitingForApproval)};
    snapshot.ready = {readyItem(u"r1"_s, false), readyItem(u"r2"_s, false), readyItem(u"r3"_s, true)};
    HomeModel home;
    home.setState(HomeModel::Snapshot::loaded(snapshot));
    // "Ready" counts only the items that don't wait for the user: of the three, r3 needs you,
    // which leaves 2. "Working" leaves out a3, which waits for approval.
    EXPECT_EQ(pairs(home.strip()), (QStringList{u"3 Resources"_s, u"2 Working"_s, u"2 Ready"_s}));
    EXPECT_EQ(home.working(), 2);
    EXPECT_EQ(home.ready(), 2);
    // Adds up agents and ready items: a3 waiting for approval and r3 needing you make 2. That is
    // enough to turn the activity to "attention".
    EXPECT_EQ(home.needsYou(), 2);
    EXPECT_EQ(home.activity(), u"attention"_s);
    // The list keeps all three items, unlike the counter, which leaves out the one that needs you.
    EXPECT_EQ(home.readyRows().size(), 3);
}

TEST(HomeView, WhatEachLoadStateShowsAndHandsTheComposer) {
    const WorkspaceSnapshot snapshot = withProjects(3);
    const QDateTime when(QDate(2026, 12, 20), QTime(9, 0), Qt::UTC);
    const struct {
        const char* name;
        HomeModel::Snapshot state;
        // Whether the state carries a snapshot. It decides both checks below: the badge, and
        // whether the composer gets the three projects or none. Offline stands on both sides,
        // depending on whether a snapshot was kept.
        bool badge;
    } cases[] = {
        {"loaded", HomeModel::Snapshot::loaded(snapshot), true},
        {"stale", HomeModel::Snapshot::stale(snapshot, when), true},
        {"offline with a snapshot", HomeModel::Snapshot::offline(snapshot, when), true},
        {"offline without one", HomeModel::Snapshot::offline(std::nullopt, std::nullopt), false},
        {"partial", HomeModel::Snapshot::partial(snapshot, {u"agents"_s}), true},
        {"empty", HomeModel::Snapshot::empty(u"No workspace yet."_s), false},
        {"denied", HomeModel::Snapshot::denied(u"Ask the owner."_s), false},
        {"error", HomeModel::Snapshot::error(u"The server is down."_s, true), false},
        {"loading", HomeModel::Snapshot::loading(), false},
    };
    // Declared ahead of the models that are given its address, so it outlives each of them.
    PresentationStore store{u"global"_s, [] { return u"r"_s; }};
    for (const auto& c : cases) {
        HomeModel home;
        home.setStore(&store);
        home.setState(c.state);
        EXPECT_EQ(home.hasSnapshot(), c.badge) << c.name;
        // The composer's scope choice lists the snapshot's projects, or none.
        home.composer()->choice()->setQuery(QString());
        EXPECT_EQ(home.composer()->choice()->rows().size(), c.badge ? 3 : 0) << c.name;
    }
    // A model with no store and no state set shows the composer's defaults on the home.
    HomeModel home;
    EXPECT_EQ(home.composer()->style(), ComposerModel::Style::pill);
    EXPECT_FALSE(home.composer()->showScope());
}

TEST(HomeView, AClickOnAProjectRowOpensItOnce) {
    HomeModel home;
    QStringList opened;
    home.setOnOpenProject([&](const ProjectRow& row) { opened << row.id; });
    // No limit is set, so the model's default applies; it has to lie below 9 for p9 to be left
    // out.
    home.setState(HomeModel::Snapshot::loaded(withProjects(9)));
    home.openProject(u"p2"_s);
    // A project left out of the list has no row to click.
    home.openProject(u"p9"_s);
    // Comparing the whole list catches a wrong row, a second call for p2 and a call for the hidden
    // p9 alike.
    EXPECT_EQ(opened, QStringList{u"p2"_s});
}

TEST(ProjectView, AProjectWithoutAgents) {
    ProjectViewModel page;
    page.setProject(project(1));
    WorkspaceSnapshot snapshot = withProjects(2);
    // The only agent runs in p2 while the page shows p1, so the zeros below also prove that other
    // projects' agents are filtered out. The strip keeps its three counters even when all are 0.
    snapshot.agents = {agent(u"other"_s, TaskState::running, ExecutionEnvironment::local, u"p2"_s)};
    page.setState(ProjectViewModel::Snapshot::loaded(snapshot));
    EXPECT_EQ(pairs(page.strip()), (QStringList{u"0 Resources"_s, u"0 Working"_s, u"0 Results"_s}));
    EXPECT_TRUE(page.groups().isEmpty());
    EXPECT_EQ(page.notice().value(u"case"_s).toString(), u"empty"_s);
    EXPECT_EQ(page.notice().value(u"text"_s).toString(), u"No agents are working on this project."_s);
}

TEST(ProjectView, GroupsFoldToThreeRowsUntilUnfolded) {
    // Three local agents just fill a folded group, four shared ones overflow it by one, and one on
    // Bedrock is alone. The agent "x" belongs to p2 and must not turn up anywhere.
    WorkspaceSnapshot snapshot = withProjects(2);
    for (int n = 0; n < 3; ++n) {
        snapshot.agents << agent(u"l%1"_s.arg(n), TaskState::running, ExecutionEnvironment::local);
    }
    for (int n = 0; n < 4; ++n) {
        snapshot.agents << agent(u"s%1"_s.arg(n), TaskState::running, ExecutionEnvironment::shared);
    }
    snapshot.agents << agent(u"b0"_s, TaskState::completed, ExecutionEnvironment::bedrock, u"p1"_s,
                             ProviderKind::bedrock);
    snapshot.agents << agent(u"x"_s, TaskState::running, ExecutionEnvironment::shared, u"p2"_s);
    ProjectViewModel page;
    page.setProject(project(1));
    page.setState(ProjectViewModel::Snapshot::loaded(snapshot));
    // Asks the page for its groups again on each call, so the checks after a toggle see the new
    // rows. The index must exist, hence the fatal check of the size that follows.
    const auto group = [&](int at) { return page.groups().at(at).toMap(); };
    ASSERT_EQ(page.groups().size(), 3);
    EXPECT_EQ(group(0).value(u"environment"_s).toString(), u"Local"_s);
    EXPECT_EQ(group(0).value(u"count"_s).toString(), u"3 resources"_s);
    EXPECT_EQ(group(0).value(u"rows"_s).toList().size(), 3);
    // Exactly three rows fit, so there is nothing to fold and no fold text.
    EXPECT_TRUE(group(0).value(u"fold"_s).toString().isEmpty());
    EXPECT_EQ(group(1).value(u"environment"_s).toString(), u"Shared workspace"_s);
    // The count covers the whole group, folded or not: 4 resources, of which 3 rows show and 4 - 3
    // = 1 goes into the fold text.
    EXPECT_EQ(group(1).value(u"count"_s).toString(), u"4 resources"_s);
    EXPECT_EQ(group(1).value(u"rows"_s).toList().size(), 3);
    EXPECT_EQ(group(1).value(u"fold"_s).toString(), u"+ 1 more"_s);
    EXPECT_EQ(group(2).value(u"environment"_s).toString(), u"AWS Bedrock"_s);
    EXPECT_EQ(group(2).value(u"count"_s).toString(), u"1 resource"_s);
    // Groups are toggled by the label the header shows, and a second toggle folds the group again.
    page.toggleGroup(u"Shared workspace"_s);
    EXPECT_EQ(group(1).value(u"rows"_s).toList().size(), 4);
    EXPECT_EQ(group(1).value(u"fold"_s).toString(), u"Show less"_s);
    // The other groups stay as they were.
    EXPECT_EQ(group(0).value(u"rows"_s).toList().size(), 3);
    page.toggleGroup(u"Shared workspace"_s);
    EXPECT_EQ(group(1).value(u"rows"_s).toList().size(), 3);
    // Not a label of any group, so the call changes nothing.
    page.toggleGroup(u"shared"_s);
    EXPECT_FALSE(page.isUnfolded(ExecutionEnvironment::shared));
    // Agents of other projects are neither counted nor listed.
    EXPECT_EQ(pairs(page.strip()), (QStringList{u"8 Resources"_s, u"7 Working"_s, u"1 Results"_s}));
}

TEST(ProjectView, TheRowsTexts) {
    // Running and completed rows end in a sign; the other states here end in words. Only the
    // running state sets the running flag, so queued and waiting rows stay without it.
    const struct {
        const char* name;
        TaskState state;
        ProviderKind provider;
        const char* title;
        const char* trailing;
        bool running;
    } cases[] = {
        {"done", TaskState::completed, ProviderKind::claude, "Claude", "✓", false},
        {"running", TaskState::running, ProviderKind::codex, "Codex", "›", true},
        {"waiting for approval", TaskState::waitingForApproval, ProviderKind::gemini, "Gemini", "Needs approval",
         false},
        {"on Bedrock", TaskState::failed, ProviderKind::bedrock, "AWS", "Failed", false},
        {"the fake agent", TaskState::queued, ProviderKind::fake, "Fake", "Queued", false},
    };
    for (const auto& c : cases) {
        const AgentRow row = agent(u"a"_s, c.state, ExecutionEnvironment::local, u"p1"_s, c.provider);
        const QVariantMap entry = projectpagelook::rowEntry(row);
        EXPECT_EQ(entry.value(u"title"_s).toString(), QString::fromUtf8(c.title)) << c.name;
        EXPECT_EQ(entry.value(u"trailing"_s).toString(), QString::fromUtf8(c.trailing)) << c.name;
        EXPECT_EQ(entry.value(u"running"_s).toBool(), c.running) << c.name;
        EXPECT_EQ(entry.value(u"subtitle"_s).toString(), u"Task a · Morlan"_s) << c.name;
        // The spoken label is built from the provider's displayName() and the state's
        // displayLabel(), not from the title and trailing sign of the case, so a screen reader
        // gets words where the row shows "✓" or "›".
        EXPECT_EQ(entry.value(u"accessibleLabel"_s).toString(),
                  c.provider.displayName() + u", Task a, Morlan, "_s + c.state.displayLabel())
            << c.name;
    }
}

TEST(ProjectView, TheSharingLineTabsAndNotices) {
    ProjectRow shared = project(1);
    shared.shared = true;
    shared.memberCount = 1;
    EXPECT_EQ(projectpagelook::sharingLine(shared), u"Shared project · 1 members"_s);
    ProjectRow mine = project(2);
    // The member count is set to show that it is ignored: a project that isn't shared reads as
    // private whatever the count.
    mine.memberCount = 4;
    EXPECT_EQ(projectpagelook::sharingLine(mine), u"Private project"_s);

    EXPECT_EQ(ProjectViewModel::tabs(), (QStringList{u"Activity"_s, u"Results"_s, u"Memory"_s, u"Resources"_s}));
    EXPECT_EQ(projectviewtab::fromLabel(u"Activity"_s), std::optional(ProjectViewTab::activity));
    // Labels match exactly, including case; anything else gives no tab. chooseTab() is checked for
    // the same rule further down.
    EXPECT_EQ(projectviewtab::fromLabel(u"activity"_s), std::nullopt);

    ProjectViewModel page;
    page.setProject(shared);
    WorkspaceSnapshot snapshot = withProjects(1);
    snapshot.agents = {agent(u"a"_s, TaskState::running)};
    page.setState(ProjectViewModel::Snapshot::loaded(snapshot));
    // The one agent belongs to p1, so the activity tab has rows to show and needs no notice.
    EXPECT_TRUE(page.notice().isEmpty());
    for (const char* tab : {"Results", "Memory", "Resources"}) {
        page.chooseTab(QString::fromLatin1(tab));
        EXPECT_EQ(page.notice().value(u"text"_s).toString(),
                  QString::fromLatin1(tab) + u" arrive with the M2/M5 vertical slices."_s);
        // The agent is still in the snapshot: the groups are empty because of the tab, while the
        // strip keeps its three counters on every tab.
        EXPECT_TRUE(page.groups().isEmpty());
        EXPECT_EQ(page.strip().size(), 3);
    }
    page.chooseTab(u"activity"_s);
    // "activity" is no label, so the page stays on Resources, the last tab the loop chose.
    EXPECT_EQ(page.tab(), ProjectViewTab::resources);
    // The tab the host opens on is only where the page starts.
    page.setInitialTab(ProjectViewTab::memory);
    EXPECT_EQ(page.tab(), ProjectViewTab::resources);
    // A page on which no tab was chosen yet does take the initial tab, so the order of the two
    // calls decides.
    ProjectViewModel fresh;
    fresh.setInitialTab(ProjectViewTab::memory);
    EXPECT_EQ(fresh.tabLabel(), u"Memory"_s);

    // Without a snapshot the header stays.
    page.setState(ProjectViewModel::Snapshot::loading());
    // The snapshot is gone, but the name and the sharing line come from setProject(), which is why
    // they remain.
    EXPECT_FALSE(page.hasSnapshot());
    EXPECT_EQ(page.name(), u"Project 1"_s);
    EXPECT_EQ(page.sharingLine(), u"Shared project · 1 members"_s);
}

namespace {

// The name becomes part of the test's name and of the saved pictures' file names, so it must be
// unique and made of letters and digits.
struct Look {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

class WorkspacePagesRender : public ::testing::TestWithParam<Look> {};

}  // namespace

TEST_P(WorkspacePagesRender, TheSampleWorkspaceDrawsBothPagesWithoutAWarning) {
    const WorkspaceSnapshot sample = Fixtures::snapshot(10, 4, 14);
    // Declared before the scene, so it is destroyed after it: the home's model in the scene holds
    // its address.
    PresentationStore store{u"global"_s, [] { return u"r"_s; }};
    // The two pages stand side by side with a gap of 10; the second ends at 430 + 420 = 850, the
    // window's width.
    OffscreenWindow scene(R"(
        HomeView { objectName: "home"; x: 0; width: 420; height: 860 }
        ProjectView { objectName: "project"; x: 430; width: 420; height: 860 }
    )",
                          850, 860, {true, GetParam().scheme, GetParam().isStatic, false});
    auto* homeView = qobject_cast<QQuickItem*>(scene.find("home"));
    auto* projectView = qobject_cast<QQuickItem*>(scene.find("project"));
    ASSERT_TRUE(homeView && projectView);
    // The models are taken from the items' own properties, so the states set below go to the very
    // models the pages draw. A failed cast gives null, and the fatal check stops the test before
    // it is used.
    auto* home = qobject_cast<HomeModel*>(homeView->property("home").value<QObject*>());
    auto* page = qobject_cast<ProjectViewModel*>(projectView->property("page").value<QObject*>());
    ASSERT_TRUE(home && page);
    home->setStore(&store);
    home->setDateLine(u"Sunday, 20 December"_s);
    home->setState(HomeModel::Snapshot::loaded(sample));
    page->setProject(sample.projects.first());
    page->setState(ProjectViewModel::Snapshot::loaded(sample));
    // Lets the work that the new states queued run before the picture is taken; the same is done
    // after each later change.
    testsupport::drainEvents();
    QImage image = scene.grab();
    ASSERT_FALSE(image.isNull());
    // The look and the renderer are both in the file name, so the runs of the suite don't
    // overwrite each other's pictures.
    EXPECT_TRUE(image.save(testsupport::artefactPath(
        u"helvaneui-activity"_s,
        u"workspace-pages-%1-%2"_s.arg(QString::fromLatin1(GetParam().name), OffscreenWindow::rendererName()))));
    QQuickItem* content = scene.window()->contentItem();
    EXPECT_EQ(drawnItemsNamed(content, u"homeTrailTile"_s).isEmpty(), false);
    EXPECT_FALSE(drawnItemsNamed(content, u"projectGroupHeader"_s).isEmpty());
    EXPECT_TRUE(qobject_cast<QQuickItem*>(scene.find("homeProvenance"))->isVisible());
    const QList<QQuickItem*> pills = drawnItemsNamed(content, u"homeReadyNeedsYou"_s);
    // Each ready item has a pill in the scene whether it shows or not, so the number of pills
    // equals the number of items. The check after it counts the visible ones, which must match the
    // items that need you.
    EXPECT_EQ(pills.size(), sample.ready.size());
    EXPECT_EQ(
        std::count_if(pills.begin(), pills.end(), [](QQuickItem* pill) { return pill->isVisible(); }),
        std::count_if(sample.ready.begin(), sample.ready.end(), [](const ReadyItem& item) { return item.needsYou; }));

    // Stale, then loading: a banner, then no badge and the spinner.
    home->setState(HomeModel::Snapshot::stale(sample, QDateTime(QDate(2026, 12, 20), QTime(8, 0), Qt::UTC)));
    page->setState(ProjectViewModel::Snapshot::partial(sample, {u"members"_s}));
    testsupport::drainEvents();
    // This middle state only has to draw; its picture isn't saved.
    EXPECT_FALSE(scene.grab().isNull());
    home->setState(HomeModel::Snapshot::error(u"The server is down."_s, true));
    page->setState(ProjectViewModel::Snapshot::loading());
    testsupport::drainEvents();
    image = scene.grab();
    EXPECT_TRUE(image.save(testsupport::artefactPath(
        u"helvaneui-activity"_s, u"workspace-pages-unloaded-%1-%2"_s.arg(QString::fromLatin1(GetParam().name),
                                                                         OffscreenWindow::rendererName()))));
    // An error carries no snapshot, so the badge goes. The project's name stays although its page
    // is loading, as it was set apart from the state.
    EXPECT_FALSE(qobject_cast<QQuickItem*>(scene.find("homeProvenance"))->isVisible());
    EXPECT_TRUE(qobject_cast<QQuickItem*>(scene.find("projectName"))->isVisible());
    // The error offers no "Try again": the page passes no retry.
    for (QQuickItem* retry : drawnItemsNamed(content, u"stateRetry"_s)) {
        // Checks visibility only, so the test also passes where the scene has no retry item at
        // all.
        EXPECT_FALSE(retry->isVisible());
    }
}

// Both schemes, each live and static. The last argument names the cases after their look instead
// of a running number, so a failure shows which one it was.
INSTANTIATE_TEST_SUITE_P(Looks, WorkspacePagesRender,
                         ::testing::Values(Look{"darkLive", Scheme::dark, false},
                                           Look{"darkStatic", Scheme::dark, true},
                                           Look{"lightLive", Scheme::light, false},
                                           Look{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });
