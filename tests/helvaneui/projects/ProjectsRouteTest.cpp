// The Projects route: which page it shows, the ticks each import phase
// starts with (the user's unticks kept while past work arrives), the
// import steps' rows and buttons, the list with its cards, joining by
// invite against a host that answers on virtual time, and a scripted host
// walking the route from the scan to the imported projects.

#include "ColourContrast.h"

#include "HelvaneUI/foundation/Palette.h"
#include "HelvaneUI/projects/ImportRows.h"
#include "HelvaneUI/projects/ProjectCardLook.h"
#include "HelvaneUI/projects/ProjectsRouteLooks.h"
#include "HelvaneUI/projects/ProjectsRouteModel.h"
#include "HelvaneUI/projects/RoundedHitMask.h"

#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Page = ProjectsRouteModel::Page;

namespace {

// The optional facts stay unset, and so does the past, which the route reads as a lookup still
// under way. Tests fill in just the fields they are about.
ImportCandidate folder(const QString& name, bool alreadyImported = false) {
    return ImportCandidate(name, u"/home/me/code/"_s + name, u"~/code/"_s + name, std::nullopt, std::nullopt,
                           std::nullopt, {}, alreadyImported);
}

// Works on its own copy, so the candidate passed in keeps its unset past and can be used again.
ImportCandidate withPast(ImportCandidate candidate, PastWork past) {
    candidate.past = past;
    return candidate;
}

ProjectDetail detailOf(const QString& id) {
    return ProjectDetail(id, u"Project "_s + id, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                         {}, {}, {});
}

ShellWorker worker(const QString& id, bool active, ProviderKind provider = ProviderKind::claude) {
    return ShellWorker{id, provider, u"Task "_s + id, u"Dana"_s, u"Editing"_s, active};
}

ShellProject project(const QString& id, QList<ShellWorker> workers = {}) {
    return ShellProject{id, u"Project "_s + id, {}, std::move(workers), std::nullopt};
}

QVariantList rowsOf(const QVariantMap& page) {
    return page.value(u"rows"_s).toList();
}

QVariantMap rowAt(const QVariantMap& page, int index) {
    return rowsOf(page).at(index).toMap();
}

// The selection and the learning are sets of paths, not names. This must build the same string as
// folder() does, or no tick would match.
QString pathOf(const QString& name) {
    return u"/home/me/code/"_s + name;
}

// Everything the route hands its host, in order.
struct HostLog {
    // The handed list is shared by toContext and importLearning, so a test that goes through both
    // finds the context's candidates first and the import's last. The learnt list grows with
    // importLearning alone.
    QStringList calls;
    QList<QList<ImportCandidate>> handed;
    QList<QSet<QString>> learnt;

    // The callbacks hold this, so the log must stay where it is for as long as the route may call
    // them. Join is left unset, so a route with these actions offers no join row.
    ProjectsRouteActions actions() {
        ProjectsRouteActions actions;
        actions.chooseFolder = [this] { calls.append(u"chooseFolder"_s); };
        actions.back = [this] { calls.append(u"back"_s); };
        actions.openProject = [this](const QString& id) { calls.append(u"open "_s + id); };
        actions.toContext = [this](const QList<ImportCandidate>& chosen) {
            calls.append(u"toContext"_s);
            handed.append(chosen);
        };
        actions.importLearning = [this](const QList<ImportCandidate>& all, const QSet<QString>& learn) {
            calls.append(u"importLearning"_s);
            handed.append(all);
            learnt.append(learn);
        };
        // Logs the call without its candidates; the tests only need to know that it was not taken.
        actions.importSelected = [this](const QList<ImportCandidate>&) { calls.append(u"importSelected"_s); };
        return actions;
    }
};

}  // namespace

TEST(ProjectsRoute, AnOpenProjectWinsOverEveryPhase) {
    // The first two rows pair an open project with a phase that has a page of its own, and the
    // project wins. With none open, idle, done and failed all lead to the list, since an outcome
    // is a line on that page and not a page itself.
    const struct {
        ImportPhase phase;
        bool open;
        Page page;
    } table[] = {
        {ImportPhase::importing(), true, Page::Project},
        {ImportPhase::review({folder(u"a"_s)}), true, Page::Project},
        {ImportPhase::idle(), false, Page::List},
        {ImportPhase::scanning(u"~/code"_s), false, Page::Scanning},
        {ImportPhase::review({}), false, Page::Review},
        {ImportPhase::context({}), false, Page::Context},
        {ImportPhase::importing(), false, Page::Importing},
        {ImportPhase::done({}), false, Page::List},
        {ImportPhase::failed(u"Disk full"_s), false, Page::List},
    };
    for (const auto& each : table) {
        // The phase is a variant, so its index in a failure message tells which row of the table
        // went wrong.
        EXPECT_EQ(ProjectsRouteModel::pageOf(each.phase, each.open), each.page) << each.phase.value.index();
    }
    ProjectsRouteModel route;
    route.setPhase(ImportPhase::importing());
    EXPECT_EQ(route.page(), Page::Importing);
    EXPECT_EQ(route.status().value(u"title"_s).toString(), u"Importing in place…");
    EXPECT_EQ(route.status().value(u"detail"_s).toString(), u"Files stay where they are.");
    // The spy starts after the importing phase is set, so the count of 1 below belongs to the
    // opened project alone.
    QSignalSpy page(&route, &ProjectsRouteModel::pageChanged);
    route.setDetail(detailOf(u"p1"_s));
    EXPECT_EQ(route.page(), Page::Project);
    EXPECT_EQ(route.pageKey(), u"p1");
    EXPECT_EQ(page.count(), 1);
    // The page is keyed by the project's id. Setting p1 again leaves the key alone and sends no
    // signal, while p2 changes the key and sends one although the page is Project both times.
    route.setDetail(detailOf(u"p1"_s));
    EXPECT_EQ(page.count(), 1) << "a changed detail of the same project keeps its page";
    route.setDetail(detailOf(u"p2"_s));
    EXPECT_EQ(page.count(), 2) << "another project builds its page afresh";
    EXPECT_EQ(route.projectPage()->header().value(u"name"_s).toString(), u"Project p2");
}

TEST(ProjectsRoute, TheScanningTitleCarriesThePathAsItIs) {
    ProjectsRouteModel route;
    // The path ends in a space, and the title must show it before the ellipsis: neither trimming
    // nor shortening is allowed. The empty path below leaves just the space that follows
    // "Checking".
    route.setPhase(ImportPhase::scanning(u"~/Code/My App "_s));
    EXPECT_EQ(route.status().value(u"title"_s).toString(), u"Checking ~/Code/My App …");
    EXPECT_EQ(route.status().value(u"detail"_s).toString(), u"Your files stay where they are.");
    route.setPhase(ImportPhase::scanning({}));
    EXPECT_EQ(route.status().value(u"title"_s).toString(), u"Checking …");
}

TEST(ProjectsRoute, EachPhaseStartsWithItsDefaultTicks) {
    ProjectsRouteModel route;
    EXPECT_TRUE(route.selection().isEmpty()) << "idle starts with nothing ticked";
    // Two of the three folders are already imported, so b is the only one that can be chosen, and
    // that is what earns it the tick. Imported folders count neither as choices nor as ticks.
    route.setPhase(ImportPhase::review({folder(u"a"_s, true), folder(u"b"_s), folder(u"c"_s, true)}));
    EXPECT_EQ(route.selection(), QSet<QString>{pathOf(u"b"_s)}) << "the one folder left is ticked at once";
    EXPECT_EQ(rowAt(route.review(), 1).value(u"mark"_s).toString(), u"checkmark.square.fill");
    EXPECT_EQ(route.review().value(u"continueLabel"_s).toString(), u"Continue with 1");
    EXPECT_TRUE(route.review().value(u"canContinue"_s).toBool());

    // The three stand for the three answers a lookup can give: nothing found, not known yet, and 1
    // + 1 conversations. Only the last has something to learn from, so only it starts ticked.
    const QList<ImportCandidate> three{withPast(folder(u"zero"_s), PastWork{0, 0, 0, {}, {}}), folder(u"unknown"_s),
                                       withPast(folder(u"two"_s), PastWork{1, 1, 0, {}, {}})};
    route.setPhase(ImportPhase::context(three));
    EXPECT_EQ(route.learn(), QSet<QString>{pathOf(u"two"_s)});
    EXPECT_EQ(route.selection(), QSet<QString>{pathOf(u"b"_s)}) << "the context keeps the selection";
    // The two sets follow different rules. Entering the import empties the selection, while the
    // learning set is carried over from the context step.
    route.setPhase(ImportPhase::importing());
    EXPECT_TRUE(route.selection().isEmpty()) << "the importing phase's own selection";
    EXPECT_EQ(route.learn(), QSet<QString>{pathOf(u"two"_s)}) << "and the learning stays";

    // With two folders open to choose from, the route picks neither, so the count is 0 and the
    // button is off until the user ticks one.
    route.setPhase(ImportPhase::review({folder(u"a"_s), folder(u"b"_s)}));
    EXPECT_TRUE(route.selection().isEmpty()) << "two open folders: none ticked";
    EXPECT_EQ(route.review().value(u"continueLabel"_s).toString(), u"Continue with 0");
    EXPECT_FALSE(route.review().value(u"canContinue"_s).toBool());
}

TEST(ProjectsRoute, AnUntickStaysWhenMorePastWorkArrives) {
    HostLog host;
    ProjectsRouteModel route;
    route.setActions(host.actions());
    route.setPhase(ImportPhase::review({folder(u"a"_s), folder(u"b"_s), folder(u"c"_s)}));
    // Ticked as c, a, b, so that an order taken from the ticks could not pass for the order of the
    // list.
    for (const QString& name : {u"c"_s, u"a"_s, u"b"_s}) {
        route.toggleSelection(pathOf(name));
    }
    route.continueToContext();
    ASSERT_EQ(host.handed.size(), 1);
    const QList<ImportCandidate> chosen = host.handed.first();
    EXPECT_EQ(chosen, (QList<ImportCandidate>{folder(u"a"_s), folder(u"b"_s), folder(u"c"_s)}))
        << "in the order of the list, not of the ticks";

    // The step is a copy whose pasts are filled in one at a time. Each setPhase then hands the
    // route the whole list again, as a host does when one more lookup ends.
    QList<ImportCandidate> step = chosen;
    route.setPhase(ImportPhase::context(step));
    EXPECT_TRUE(route.learn().isEmpty());
    EXPECT_EQ(rowAt(route.context(), 0).value(u"line"_s).toString(), u"Looking for past conversations…");
    EXPECT_TRUE(rowAt(route.context(), 0).value(u"busy"_s).toBool());
    EXPECT_EQ(rowAt(route.context(), 0).value(u"mark"_s).toString(), u"minus.circle");

    // The route has to tell a past that has just arrived from one it already knew: only the new
    // arrival gets a tick of its own.
    step[0].past = PastWork{2, 0, 0, {}, {}};
    route.setPhase(ImportPhase::context(step));
    EXPECT_EQ(route.learn(), QSet<QString>{pathOf(u"a"_s)}) << "a past that arrives is ticked";
    // The untick comes before b's past arrives. Were the default worked out afresh on the next
    // setPhase, a would be ticked again and the set would hold both a and b.
    route.toggleLearn(pathOf(u"a"_s));
    EXPECT_TRUE(route.learn().isEmpty());
    step[1].past = PastWork{0, 1, 0, {}, {}};
    route.setPhase(ImportPhase::context(step));
    EXPECT_EQ(route.learn(), QSet<QString>{pathOf(u"b"_s)}) << "the untick stays; the newcomer is ticked";
    // A past of zeros ends the lookup but adds no tick, so the set stays at b and the button
    // counts 1.
    step[2].past = PastWork{0, 0, 0, {}, {}};
    route.setPhase(ImportPhase::context(step));
    EXPECT_EQ(route.learn(), QSet<QString>{pathOf(u"b"_s)});
    EXPECT_EQ(route.context().value(u"importLabel"_s).toString(), u"Import and learn 1");
    route.toggleLearn(pathOf(u"c"_s));
    EXPECT_EQ(route.learn(), QSet<QString>{pathOf(u"b"_s)}) << "a folder without past work takes no tick";
    route.importNow();
    ASSERT_EQ(host.learnt.size(), 1);
    EXPECT_EQ(host.learnt.first(), QSet<QString>{pathOf(u"b"_s)});
    // The host gets all three candidates, pasts included, and the learning set beside them. An
    // unticked folder is still imported; the tick decides only whether its past is learnt from.
    EXPECT_EQ(host.handed.last(), step) << "every candidate of the step";

    // Going through the review ends the memory of the untick. On return a has 2 conversations, b
    // has 1 and c none, so a and b are ticked.
    route.setPhase(ImportPhase::review(chosen));
    route.setPhase(ImportPhase::context(step));
    EXPECT_EQ(route.learn(), (QSet<QString>{pathOf(u"a"_s), pathOf(u"b"_s)}))
        << "coming back to the step from another phase starts from the full default";
}

TEST(ProjectsRoute, TheReviewRowsTellEachFolder) {
    ImportCandidate git = folder(u"atlas"_s);
    git.branch = u"main"_s;
    git.remoteHost = u"github.com"_s;
    git.changedFiles = 3;
    // Five markers, of which the row's note may show two; the rest must be cut without a trace
    // such as a count.
    git.markers = {u"Swift"_s, u"Xcode"_s, u"Git"_s, u"CI"_s, u"Docs"_s};
    ImportCandidate clean = folder(u"beacon"_s);
    // Zero changed files and an unknown number are different facts: zero reads "clean", while an
    // unset count leaves that part of the line out, as for comet and dune.
    clean.changedFiles = 0;
    ImportCandidate remoteOnly = folder(u"comet"_s);
    remoteOnly.remoteHost = u"gitlab.com"_s;
    const QList<ImportCandidate> found{git, clean, remoteOnly, folder(u"dune"_s, true)};
    // The parts come in a set order of path, branch, remote and changes, joined by a dot. A
    // missing part takes its separator with it, so comet goes from its path straight to
    // gitlab.com.
    EXPECT_EQ(importrows::detailLine(git), u"~/code/atlas · ⎇ main · github.com · 3 uncommitted");
    EXPECT_EQ(importrows::detailLine(clean), u"~/code/beacon · clean");
    EXPECT_EQ(importrows::detailLine(remoteOnly), u"~/code/comet · gitlab.com");
    EXPECT_EQ(importrows::detailLine(folder(u"dune"_s)), u"~/code/dune");

    HostLog host;
    ProjectsRouteModel route;
    route.setActions(host.actions());
    route.setPhase(ImportPhase::review(found));
    // This map is a copy taken now, with nothing ticked. The checks after a toggle have to ask
    // route.review() again to see the new marks.
    const QVariantMap page = route.review();
    EXPECT_EQ(page.value(u"heading"_s).toString(), u"Found 4 project folders");
    EXPECT_EQ(page.value(u"note"_s).toString(), u"Import in place · nothing is moved or run");
    EXPECT_EQ(rowAt(page, 0).value(u"note"_s).toString(), u"Swift, Xcode") << "the first two markers";
    EXPECT_EQ(rowAt(page, 1).value(u"note"_s).toString(), u"");
    EXPECT_EQ(rowAt(page, 0).value(u"mark"_s).toString(), u"square");
    EXPECT_EQ(rowAt(page, 0).value(u"markTone"_s), int(importrows::Tone::secondary));
    EXPECT_EQ(rowAt(page, 3).value(u"note"_s).toString(), u"Already imported");
    EXPECT_EQ(rowAt(page, 3).value(u"mark"_s).toString(), u"checkmark.circle");
    EXPECT_EQ(rowAt(page, 3).value(u"markTone"_s), int(importrows::Tone::muted));

    // The rule sits in the model and not just in the row's look: a toggle on an imported folder
    // leaves the set and the mark as they were.
    route.toggleSelection(pathOf(u"dune"_s));
    EXPECT_TRUE(route.selection().isEmpty()) << "an imported folder cannot be chosen";
    EXPECT_EQ(rowAt(route.review(), 3).value(u"mark"_s).toString(), u"checkmark.circle");
    // With an empty selection the host is not called at all, so it never has to deal with a
    // context step without folders.
    route.continueToContext();
    EXPECT_TRUE(host.calls.isEmpty()) << "nothing ticked, nothing handed";
    route.toggleSelection(pathOf(u"atlas"_s));
    EXPECT_EQ(rowAt(route.review(), 0).value(u"mark"_s).toString(), u"checkmark.square.fill");
    EXPECT_EQ(rowAt(route.review(), 0).value(u"markTone"_s), int(importrows::Tone::primary));
    route.back();
    EXPECT_EQ(host.calls, QStringList{u"back"_s}) << "Cancel calls back and nothing else";

    // The singular is for exactly one; zero takes the plural.
    route.setPhase(ImportPhase::review({folder(u"one"_s)}));
    EXPECT_EQ(route.review().value(u"heading"_s).toString(), u"Found 1 project folder");
    route.setPhase(ImportPhase::review({}));
    EXPECT_EQ(route.review().value(u"heading"_s).toString(), u"Found 0 project folders");
}

TEST(ProjectsRoute, TheContextRowsTellWhatCanBeLearnt) {
    HostLog host;
    ProjectsRouteModel route;
    route.setActions(host.actions());
    const QList<ImportCandidate> step{
        withPast(folder(u"none"_s), PastWork{0, 0, 0, {}, {}}),
        withPast(folder(u"some"_s), PastWork{1, 0, 2, {}, {}}),
    };
    route.setPhase(ImportPhase::context(step));
    const QVariantMap page = route.context();
    EXPECT_EQ(rowAt(page, 0).value(u"mark"_s).toString(), u"minus.circle");
    EXPECT_EQ(rowAt(page, 0).value(u"line"_s).toString(),
              u"No past conversations here — notes start with the first job");
    EXPECT_FALSE(rowAt(page, 0).value(u"busy"_s).toBool());
    // The counts 1, 0, 2 show how the line is built: each kind of work has its own wording, the
    // zero in the middle is left out, and 1 reads "conversation" while 2 reads "jobs".
    EXPECT_EQ(rowAt(page, 1).value(u"line"_s).toString(), u"Learn from 1 Claude Code conversation · 2 helper jobs");
    EXPECT_EQ(rowAt(page, 1).value(u"mark"_s).toString(), u"checkmark.square.fill");
    route.toggleLearn(pathOf(u"none"_s));
    EXPECT_EQ(route.learn(), QSet<QString>{pathOf(u"some"_s)}) << "a row without past work ignores taps";
    // With the last tick gone the button changes its meaning: it now counts the folders to import,
    // which are 2, and no longer those to learn from.
    route.toggleLearn(pathOf(u"some"_s));
    EXPECT_EQ(route.context().value(u"importLabel"_s).toString(), u"Import 2 in place");
    // An empty learning set still goes through importLearning. The host must read it as importing
    // without learning, not as nothing to do.
    route.importNow();
    ASSERT_EQ(host.learnt.size(), 1);
    EXPECT_TRUE(host.learnt.first().isEmpty()) << "the import runs with nothing to learn";
    EXPECT_FALSE(host.calls.contains(u"importSelected"_s));

    // The context is the second of three steps, so the mark for the current one is on index 1.
    // Each chevron belongs to the step after it, which is why the first has none.
    const QVariantList steps = page.value(u"steps"_s).toList();
    ASSERT_EQ(steps.size(), 3);
    EXPECT_FALSE(steps.at(0).toMap().value(u"chevron"_s).toBool()) << "no chevron before the first step";
    EXPECT_TRUE(steps.at(1).toMap().value(u"chevron"_s).toBool());
    EXPECT_TRUE(steps.at(1).toMap().value(u"current"_s).toBool());
    EXPECT_EQ(steps.at(2).toMap().value(u"name"_s).toString(), u"Import");
    EXPECT_EQ(steps.at(2).toMap().value(u"number"_s).toString(), u"3");
}

TEST(ProjectsRoute, TheListReportsTheProjectsAndTheLastOutcome) {
    ProjectsRouteModel route;
    QVariantMap list = route.list();
    EXPECT_EQ(list.value(u"count"_s).toString(), u"0");
    EXPECT_TRUE(list.value(u"empty"_s).toBool());
    EXPECT_TRUE(route.cards().isEmpty());
    EXPECT_FALSE(list.value(u"hasJoin"_s).toBool()) << "a bare record offers no join";
    EXPECT_EQ(list.value(u"importLabel"_s).toString(), u"Import existing");
    // No actions are set yet, so this runs the record's own default, which must be callable. The
    // join has no such default and is checked for before its row may open.
    route.chooseFolder();
    route.toggleJoin();
    EXPECT_FALSE(route.joining()) << "no join row without a join action";

    // An empty list of names would leave "Imported" with nothing after it, so the whole line is
    // dropped. A failure shows its message as it came and sets the flag that tells it from a
    // success.
    route.setPhase(ImportPhase::done({}));
    EXPECT_FALSE(route.list().value(u"hasImportLine"_s).toBool()) << "done with no names says nothing";
    route.setPhase(ImportPhase::done({u"Atlas"_s, u"Beacon"_s}));
    EXPECT_EQ(route.list().value(u"importLine"_s).toString(), u"Imported Atlas, Beacon — files untouched.");
    EXPECT_FALSE(route.list().value(u"importFailed"_s).toBool());
    route.setPhase(ImportPhase::failed(u"The folder could not be read."_s));
    EXPECT_EQ(route.list().value(u"importLine"_s).toString(), u"The folder could not be read.");
    EXPECT_TRUE(route.list().value(u"importFailed"_s).toBool());
    // The line is drawn from the current phase and not remembered, so going back to idle takes it
    // away.
    route.setPhase(ImportPhase::idle());
    EXPECT_FALSE(route.list().value(u"hasImportLine"_s).toBool());

    HostLog host;
    route.setActions(host.actions());
    route.setProjects({project(u"a"_s), project(u"b"_s), project(u"c"_s), project(u"d"_s)});
    EXPECT_EQ(route.list().value(u"count"_s).toString(), u"4");
    EXPECT_FALSE(route.list().value(u"empty"_s).toBool());
    route.openProject(u"c"_s);
    EXPECT_EQ(host.calls, QStringList{u"open c"_s});
    // Four projects split into 3 and 1. The second row gets 2 fillers to bring it to three places,
    // which keeps its card as wide as those above.
    const QVariantList rows = route.stillRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0).toMap().value(u"cards"_s).toList().size(), 3);
    EXPECT_EQ(rows.at(0).toMap().value(u"fillers"_s), 0);
    EXPECT_EQ(rows.at(1).toMap().value(u"cards"_s).toList().size(), 1);
    EXPECT_EQ(rows.at(1).toMap().value(u"fillers"_s), 2);
}

TEST(ProjectCard, TheStatusAndTheStripFollowTheWorkers) {
    // With nobody active the status counts all the workers, the first of them is featured, and the
    // rest become "+2", that is 3 - 1.
    const ProjectCardLook resting =
        ProjectCardLook::of(project(u"p"_s, {worker(u"w1"_s, false), worker(u"w2"_s, false), worker(u"w3"_s, false)}));
    EXPECT_EQ(resting.status, ProjectCardLook::Status::recent);
    EXPECT_EQ(resting.statusText, u"3 recent");
    EXPECT_EQ(resting.featured->id, u"w1");
    EXPECT_EQ(resting.more, u"+2");
    EXPECT_FALSE(resting.toMap().value(u"working"_s).toBool()) << "no live dot";

    // The resting w1 comes first, yet w2 is featured, because an active worker goes before a
    // resting one whatever its place. The status counts just the active ones, so it says 2 and not
    // 3.
    const ProjectCardLook busy = ProjectCardLook::of(
        project(u"p"_s, {worker(u"w1"_s, false), worker(u"w2"_s, true, ProviderKind::codex), worker(u"w3"_s, true)}));
    EXPECT_EQ(busy.status, ProjectCardLook::Status::working);
    EXPECT_EQ(busy.statusText, u"2 working now");
    EXPECT_EQ(busy.featured->id, u"w2") << "the first active worker";
    EXPECT_EQ(busy.featuredLine, u"Dana · Editing");
    EXPECT_EQ(busy.toMap().value(u"workerProvider"_s).toString(), u"codex");

    const ProjectCardLook single = ProjectCardLook::of(project(u"p"_s, {worker(u"w1"_s, false)}));
    EXPECT_EQ(single.statusText, u"1 recent");
    // A single worker leaves 1 - 1 = 0 others, which gives an empty string and not "+0".
    EXPECT_EQ(single.more, u"");
    // Without workers there is nobody to feature, so the look's optional worker is empty and must
    // be checked before it is read.
    const ProjectCardLook empty = ProjectCardLook::of(project(u"p"_s));
    EXPECT_EQ(empty.statusText, u"No agents yet");
    EXPECT_FALSE(empty.featured);
    EXPECT_FALSE(empty.toMap().value(u"hasWorker"_s).toBool());
}

// With gaps of 10, n columns need 220n + 10(n - 1): 450 for two, 680 for three, 910 for four. The
// table tests one point below and right on the first two limits, and 1000 falls between four
// columns and the 1140 of five. There is never less than one column, even at width 0.
TEST(ProjectCard, TheGridFitsColumnsOf220PointsAndStillRowsOfThree) {
    const struct {
        double width;
        int columns;
    } table[] = {{0, 1}, {219, 1}, {220, 1}, {449, 1}, {450, 2}, {679, 2}, {680, 3}, {1000, 4}};
    for (const auto& each : table) {
        EXPECT_EQ(ProjectCardLook::columns(each.width), each.columns) << each.width;
    }
    // The two gaps come off before the split: (680 - 20) / 3 = 220.
    EXPECT_DOUBLE_EQ(ProjectCardLook::cardWidth(680, 3), 220);
    EXPECT_EQ(ProjectCardLook::stillRows(0), QList<ProjectCardLook::StillRow>{});
    // A still row holds indexes into the project list and the number of fillers. Four projects
    // give 0, 1, 2 and then 3 with two fillers; six fill both rows, with no empty third row after
    // them.
    EXPECT_EQ(ProjectCardLook::stillRows(4), (QList<ProjectCardLook::StillRow>{{{0, 1, 2}, 0}, {{3}, 2}}));
    EXPECT_EQ(ProjectCardLook::stillRows(6), (QList<ProjectCardLook::StillRow>{{{0, 1, 2}, 0}, {{3, 4, 5}, 0}}));
}

namespace {

// A host whose join answers after two seconds of the test's clock with the
// next scripted answer.
struct JoinHost {
    testsupport::FakeClock& clock;
    // Each join takes one answer off the front, so a test must script as many answers as the joins
    // it lets through; takeFirst may not be called on an empty list.
    QList<platform::Result<QString>> answers;
    QStringList codes;

    ProjectsRouteActions actions() {
        ProjectsRouteActions actions;
        // The code is taken by value because a coroutine outlives the call that started it. The
        // answer is moved into a local before the wait, so nothing after the sleep reads the host
        // or the callback again, even if the route that held the callback is gone by then.
        actions.join = [this](QString code) -> QCoro::Task<platform::Result<QString>> {
            codes.append(code);
            platform::Result<QString> answer = answers.takeFirst();
            co_await clock.sleep(2s);
            co_return answer;
        };
        return actions;
    }
};

}  // namespace

TEST(ProjectsRoute, JoiningWaitsForTheHostAndKeepsTheRowOnARefusal) {
    testsupport::FakeClock clock;
    // A refusal first and then a success, so one route goes through both outcomes in turn.
    JoinHost host{clock, {platform::fail(u"That invite has expired."_s), u"Atlas"_s}, {}};
    ProjectsRouteModel route;
    route.setActions(host.actions());
    EXPECT_TRUE(route.list().value(u"hasJoin"_s).toBool());
    route.toggleJoin();
    EXPECT_TRUE(route.list().value(u"joining"_s).toBool());
    // Only whitespace counts as blank, and acceptInvite checks that itself: calling it past the
    // disabled button sends nothing and uses up no answer. The trimming serves the check alone, as
    // the next code reaches the host with its spaces.
    route.setJoinCode(u"  \n\t "_s);
    EXPECT_FALSE(route.list().value(u"canAccept"_s).toBool()) << "a blank code cannot be sent";
    route.acceptInvite();
    EXPECT_TRUE(host.codes.isEmpty());

    route.setJoinCode(u"  ABCD-1234 "_s);
    EXPECT_TRUE(route.list().value(u"canAccept"_s).toBool());
    // The host's coroutine runs up to its sleep within this call, so the code is in the log and
    // the join pending before any time has passed.
    route.acceptInvite();
    EXPECT_EQ(host.codes, QStringList{u"  ABCD-1234 "_s}) << "sent as typed";
    EXPECT_TRUE(route.joinPending());
    EXPECT_EQ(route.list().value(u"acceptLabel"_s).toString(), u"Joining…");
    EXPECT_FALSE(route.list().value(u"canAccept"_s).toBool());
    // A second call getting through would also take the second answer, and leave none for the
    // retry further down.
    route.acceptInvite();
    EXPECT_EQ(host.codes.size(), 1) << "one join at a time";
    // One second of the two, so the answer is not due yet; the next advance makes it so.
    clock.advance(1s);
    EXPECT_TRUE(route.joinPending()) << "still waiting for the host";

    clock.advance(1s);
    // Moving the clock makes the answer due, and draining the events lets what is still queued run
    // before the route is read.
    testsupport::drainEvents();
    EXPECT_FALSE(route.joinPending());
    EXPECT_TRUE(route.joining()) << "a refusal keeps the row open";
    EXPECT_EQ(route.joinCode(), u"  ABCD-1234 ");
    EXPECT_EQ(route.joinNotice(), u"That invite has expired."_s);
    EXPECT_TRUE(route.list().value(u"noticeFailed"_s).toBool());
    EXPECT_EQ(route.list().value(u"acceptLabel"_s).toString(), u"Accept invite");

    // Closed and opened again. The code and the notice belong to the route and not to the open
    // row, so the retry below needs no typing.
    route.toggleJoin();
    route.toggleJoin();
    EXPECT_EQ(route.joinCode(), u"  ABCD-1234 ") << "closing the row keeps the code";
    EXPECT_TRUE(route.list().value(u"hasNotice"_s).toBool()) << "and the notice";
    route.acceptInvite();
    clock.advance(2s);
    testsupport::drainEvents();
    // The notice now carries the name the host returned. It outlives the row, while the code is
    // cleared so that a used invite is not offered again.
    EXPECT_EQ(route.joinNotice(), u"Joined Atlas."_s);
    EXPECT_FALSE(route.joinFailed());
    EXPECT_FALSE(route.joining()) << "a success closes the row";
    EXPECT_TRUE(route.joinCode().isEmpty());
    EXPECT_FALSE(route.list().value(u"joining"_s).toBool());
}

// The route dies while the host sleeps, so the answer comes back with nobody to take it. The test
// passes if resuming touches nothing of the dead route and leaves no sleeper on the clock.
TEST(ProjectsRoute, ARouteGoneMidJoinDropsTheAnswer) {
    testsupport::FakeClock clock;
    JoinHost host{clock, {u"Atlas"_s}, {}};
    auto route = std::make_unique<ProjectsRouteModel>();
    route->setActions(host.actions());
    route->toggleJoin();
    route->setJoinCode(u"ABCD"_s);
    route->acceptInvite();
    // Nothing may use the route after this line; what is left to check is the host's log and the
    // clock.
    route.reset();
    clock.advance(2s);
    testsupport::drainEvents();
    EXPECT_EQ(host.codes, QStringList{u"ABCD"_s});
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST(ProjectsRoute, AScriptedHostWalksTheImportToItsEnd) {
    ProjectsRouteModel route;
    QStringList pages;
    // The slot reads page() while the signal is being sent, so the route must have its new page in
    // place before it emits, or the list would lag one step behind.
    QObject::connect(&route, &ProjectsRouteModel::pageChanged, &route, [&] {
        pages.append(QString::fromLatin1(QMetaEnum::fromType<Page>().valueToKey(int(route.page()))));
    });
    // The host moves the phase as a real one does: a scan, the review, the
    // context with the past arriving folder by folder, the import.
    QList<ImportCandidate> found{folder(u"atlas"_s), folder(u"beacon"_s, true), folder(u"comet"_s)};
    QList<ImportCandidate> imported;
    ProjectsRouteActions actions;
    // The host's callbacks call setPhase while the route is still inside the method that called
    // them. The route must allow that, because chooseFolder, continueToContext and importNow all
    // change the phase this way before they return.
    actions.chooseFolder = [&] { route.setPhase(ImportPhase::scanning(u"~/code"_s)); };
    actions.toContext = [&](const QList<ImportCandidate>& chosen) {
        QList<ImportCandidate> step = chosen;
        route.setPhase(ImportPhase::context(step));
        // The context is set three times in all: once with no past known, then after atlas and
        // again after comet. The page stays the same throughout, so the list of pages gains a
        // single "Context".
        for (ImportCandidate& candidate : step) {
            candidate.past = PastWork{candidate.name == u"atlas" ? 3 : 0, 0, 0, {}, {}};
            route.setPhase(ImportPhase::context(step));
        }
    };
    actions.importLearning = [&](const QList<ImportCandidate>& all, const QSet<QString>& learn) {
        route.setPhase(ImportPhase::importing());
        imported = all;
        // Atlas came back with 3 conversations and comet with 0, so the default ticks atlas alone,
        // without any toggle by the test.
        EXPECT_EQ(learn, QSet<QString>{pathOf(u"atlas"_s)});
        QStringList names;
        for (const ImportCandidate& candidate : all) {
            names.append(candidate.name);
        }
        route.setPhase(ImportPhase::done(names));
    };
    route.setActions(actions);
    route.chooseFolder();
    EXPECT_EQ(route.page(), Page::Scanning);
    route.setPhase(ImportPhase::review(found));
    EXPECT_TRUE(route.selection().isEmpty());
    // Comet is ticked first, yet the import and its outcome line name atlas first, in the order of
    // the scan.
    route.toggleSelection(pathOf(u"comet"_s));
    route.toggleSelection(pathOf(u"atlas"_s));
    route.continueToContext();
    EXPECT_EQ(route.page(), Page::Context);
    EXPECT_EQ(route.context().value(u"importLabel"_s).toString(), u"Import and learn 1");
    route.importNow();
    // The candidates carry the pasts from the last setPhase, so what is imported is the latest
    // state of the step and not the list first handed over.
    EXPECT_EQ(imported, (QList<ImportCandidate>{withPast(folder(u"atlas"_s), PastWork{3, 0, 0, {}, {}}),
                                                withPast(folder(u"comet"_s), PastWork{0, 0, 0, {}, {}})}));
    EXPECT_EQ(route.page(), Page::List);
    EXPECT_EQ(route.list().value(u"importLine"_s).toString(), u"Imported atlas, comet — files untouched.");
    // The two moves inside importLearning come one after the other within a single call, and each
    // still sends its own signal.
    EXPECT_EQ(pages, (QStringList{u"Scanning"_s, u"Review"_s, u"Context"_s, u"Importing"_s, u"List"_s}));
}

TEST(ProjectsRoute, ABareActionRecordDoesNothingAndOffersNoOptionalControl) {
    const ProjectsRouteActions actions;
    // These ten are empty by default, and a control is offered only where the host has set its
    // callback. A new optional action belongs in this list; one that may be called unchecked
    // belongs in the calls below.
    EXPECT_FALSE(actions.setSharing);
    EXPECT_FALSE(actions.attachFolder);
    EXPECT_FALSE(actions.inspectRepository);
    EXPECT_FALSE(actions.browseFiles);
    EXPECT_FALSE(actions.tellAI);
    EXPECT_FALSE(actions.draftAI);
    EXPECT_FALSE(actions.invite);
    EXPECT_FALSE(actions.join);
    EXPECT_FALSE(actions.editIcon);
    EXPECT_FALSE(actions.dropIcon);
    // The others are there and do nothing.
    actions.chooseFolder();
    actions.importSelected({});
    actions.toContext({});
    actions.importLearning({}, {});
    actions.openProject(u"p"_s);
    actions.back();
    actions.reveal(u"/p"_s);
    actions.quickLook(u"/p"_s);
    actions.ask(u"p"_s);
    actions.copyInvite(u"https://helvane.app/join/x"_s);

    ProjectsRouteModel route;
    route.setActions(actions);
    EXPECT_FALSE(route.list().value(u"editsIcons"_s).toBool());
    EXPECT_FALSE(route.list().value(u"takesIconDrops"_s).toBool());
    // Even if a view asks for it, the route must check for the callback before calling it: both
    // are unset here.
    route.editIcon(u"p"_s);
    route.dropIcon(u"p"_s, QUrl(u"file:///tmp/a.png"_s));
}

TEST(ProjectsRoute, PastWorkFollowsTheUsersLocaleWhenItChanges) {
    // The default locale is shared by the whole process, so it is kept here and put back on the
    // last line. The checks between are EXPECTs, which go on after a failure, so the restoring
    // line is still reached.
    const QLocale before;
    QLocale::setDefault(QLocale(u"en_US"_s));
    ProjectsRouteModel route;
    // Noon keeps the date at 4 March in any time zone less than twelve hours from UTC. With the
    // first and last day the same, the line shows one date and not a span.
    const QDateTime day = QDateTime(QDate(2026, 3, 4), QTime(12, 0), Qt::UTC);
    route.setPhase(ImportPhase::context({withPast(folder(u"a"_s), PastWork{0, 0, 1, day, day})}));
    EXPECT_EQ(rowAt(route.context(), 0).value(u"line"_s).toString(), u"Learn from 1 helper job · Mar 4");
    // The spy starts after the phase is set, so it counts the signal of the locale change alone.
    QSignalSpy context(&route, &ProjectsRouteModel::contextChanged);
    QLocale::setDefault(QLocale(u"de_DE"_s));
    QEvent changed(QEvent::LocaleChange);
    // The application gets the event directly, and sendEvent returns only once it has been
    // handled, so the signal can be counted without draining the event loop.
    QCoreApplication::sendEvent(QCoreApplication::instance(), &changed);
    EXPECT_EQ(context.count(), 1);
    EXPECT_EQ(rowAt(route.context(), 0).value(u"line"_s).toString(), u"Learn from 1 helper job · 4. März");
    QLocale::setDefault(before);
}

// A face is worked out from the hover flag, the tint and the palette alone, so leaving a card
// gives back the same values it had before the pointer came.
TEST(ProjectCard, LeavingAHoveredCardReturnsItsRestingFace) {
    const QColor tint(0x6E, 0xA8, 0xFE);
    const QVariantMap hovered = ProjectsRouteLooks::cardFace(true, tint, Palette::dark());
    const QVariantMap resting = ProjectsRouteLooks::cardFace(false, tint, Palette::dark());
    EXPECT_DOUBLE_EQ(hovered.value(u"scale"_s).toDouble(), 1.01);
    EXPECT_DOUBLE_EQ(resting.value(u"scale"_s).toDouble(), 1);
    EXPECT_DOUBLE_EQ(hovered.value(u"arrowOpacity"_s).toDouble(), 1);
    EXPECT_DOUBLE_EQ(resting.value(u"arrowOpacity"_s).toDouble(), 0);
    // Hovering changes how strong the border is and not its colour. The alphas are compared with
    // some room because QColor rounds what it stores.
    EXPECT_NEAR(hovered.value(u"border"_s).value<QColor>().alphaF(), 0.45, 0.01);
    EXPECT_NEAR(resting.value(u"border"_s).value<QColor>().alphaF(), 0.12, 0.01);
    // rgb() returns the colour as opaque, so the comparison is of the tint alone and the border's
    // faint alpha plays no part.
    EXPECT_EQ(resting.value(u"border"_s).value<QColor>().rgb(), tint.rgb()) << "the project's own tint";
    EXPECT_NEAR(hovered.value(u"fill"_s).value<QColor>().alphaF(), 0.08, 0.01);
    EXPECT_NEAR(resting.value(u"fill"_s).value<QColor>().alphaF(), 0.05, 0.01);
    const Motion spring = ProjectsRouteLooks::hoverSpring();
    EXPECT_DOUBLE_EQ(spring.response, 0.25);
    EXPECT_DOUBLE_EQ(spring.damping, 0.8);
}

TEST(ProjectCard, OnlyTheRoundedFaceTakesThePointer) {
    // With a radius of 14 the first corner's circle is centred on (14, 14). The point (1, 1) lies
    // 13 off both ways, about 18.4 away and so outside; (4.2, 4.2) is about 13.9 away and just
    // inside. (1, 5) falls outside too, at about 15.8. Away from the corners the plain rectangle
    // decides, and its edge counts as inside, as (0, 56) shows.
    const struct {
        QPointF point;
        bool inside;
    } table[] = {
        {{1, 1}, false},   {{4.2, 4.2}, true}, {{110, 1}, true},  {{219, 111}, false}, {{214, 106}, true},
        {{-1, 50}, false}, {{221, 50}, false}, {{110, 56}, true}, {{0, 56}, true},     {{1, 5}, false},
    };
    for (const auto& each : table) {
        EXPECT_EQ(RoundedHitMask::inside(each.point, 220, 112, 14), each.inside)
            << each.point.x() << "," << each.point.y();
    }
    // The same point that the rounded corner left out is taken once the radius is 0.
    EXPECT_TRUE(RoundedHitMask::inside({1, 1}, 220, 112, 0)) << "no rounding, no corners cut";
}

// The page's faint fills were drawn for the dark notch: on a light window
// they stand out from its ground as far as on the dark one, and the
// current step's badge reads in either.
TEST(ProjectCard, TheFaintFillsShowOnBothWindows) {
    using colourcontrast::over;
    // A faint fill is see-through, so it is first blended onto its ground and only then compared,
    // on lightness from 0 to 255. The difference is taken without its sign, since a fill may be
    // lighter or darker than what lies under it.
    const auto standsOut = [&](const QColor& fill, const QColor& ground) {
        return std::abs(over(fill, ground).lightness() - ground.lightness());
    };
    const QColor tint(0x6E, 0xA8, 0xFE);
    for (const Palette& palette : {Palette::dark(), Palette::light()}) {
        const QColor ground = palette.background;
        const QColor card = ProjectsRouteLooks::cardFace(false, tint, palette).value(u"fill"_s).value<QColor>();
        // The resting card must differ by 11 and the hovered one by 18, so hovering stays a
        // visible step in both palettes.
        EXPECT_GE(standsOut(card, ground), 11);
        EXPECT_GE(standsOut(ProjectsRouteLooks::cardFace(true, tint, palette).value(u"fill"_s).value<QColor>(), ground),
                  18);
        // The strip lies on the card and not on the window, so its ground is the card's fill
        // already blended over the background.
        EXPECT_GE(standsOut(ProjectsRouteLooks::stripFill(palette), over(card, ground)), 8) << "the strip on its card";
        EXPECT_GE(standsOut(ProjectsRouteLooks::hairlineColour(palette), ground), 13);
        EXPECT_GE(standsOut(ProjectsRouteLooks::otherBadge(palette), ground), 22);
        const QColor badge = ProjectsRouteLooks::currentBadge(palette);
        // The badge is held to a contrast ratio twice: against the window around it and against
        // the ink on it. A change to its colour has to satisfy both.
        EXPECT_GE(colourcontrast::contrast(badge, ground), 12);
        EXPECT_GE(colourcontrast::contrast(ProjectsRouteLooks::currentBadgeInk(palette), badge), 12);
    }
    // The dark values are pinned exactly, so adjusting the light palette's fills cannot shift the
    // dark ones unnoticed within the limits above.
    EXPECT_EQ(ProjectsRouteLooks::currentBadge(Palette::dark()), QColor(Qt::white));
    EXPECT_EQ(ProjectsRouteLooks::stripFill(Palette::dark()), QColor::fromRgbF(1, 1, 1, 0.04F));
}
