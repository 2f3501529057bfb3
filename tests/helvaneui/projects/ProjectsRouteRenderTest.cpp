// The Projects route drawn offscreen, dark and light, live and still, by
// the software renderer and again by the hardware one: the empty list, four
// projects as cards, both import steps and both busy pages.

#include "OffscreenWindow.h"

#include "HelvaneUI/projects/ProjectsRouteModel.h"

#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Scheme = platform::DesktopAppearance::ColorScheme;

// The name does two jobs: it becomes the suffix of the test's name and a part of each picture's
// file name. GoogleTest takes only letters, digits and underscores there, and two looks with the
// same name would clash.
struct RouteLook {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

class EveryRoutePage : public ::testing::TestWithParam<RouteLook> {};

// The id also ends the task's title, so "parser" reads "Refactor the parser". Only active tells a
// working agent from a resting one.
ShellWorker routeWorker(const QString& id, bool active, ProviderKind provider) {
    return ShellWorker{id, provider, u"Refactor the "_s + id, u"Dana"_s, u"Reading files"_s, active};
}

// The four cards differ by their workers: one active, three at rest, one at rest, none. Four is
// also the smallest count that puts a card in a second row of three, which the still layout's
// filler check relies on.
QList<ShellProject> fourProjects() {
    return {ShellProject{u"atlas"_s, u"Atlas"_s, {}, {routeWorker(u"parser"_s, true, ProviderKind::claude)}, {}},
            ShellProject{u"beacon"_s,
                         u"Beacon"_s,
                         {},
                         {routeWorker(u"tests"_s, false, ProviderKind::codex),
                          routeWorker(u"docs"_s, false, ProviderKind::claude),
                          routeWorker(u"ci"_s, false, ProviderKind::gemini)},
                         {}},
            ShellProject{u"comet"_s, u"Comet"_s, {}, {routeWorker(u"site"_s, false, ProviderKind::gemini)}, {}},
            ShellProject{u"dune"_s, u"Dune"_s, {}, {}, {}}};
}

// The three folders differ in what is known of them: atlas has a branch, a remote and 3 changed
// files, beacon a known count of 0, and comet no count at all but the mark of an earlier import.
QList<ImportCandidate> scanned() {
    ImportCandidate atlas(u"atlas"_s, u"/home/me/code/atlas"_s, u"~/code/atlas"_s, u"main"_s, u"github.com"_s, 3,
                          {u"Swift"_s, u"Xcode"_s, u"CI"_s}, false);
    ImportCandidate beacon(u"beacon"_s, u"/home/me/code/beacon"_s, u"~/code/beacon"_s, std::nullopt, std::nullopt, 0,
                           {u"Node"_s}, false);
    ImportCandidate comet(u"comet"_s, u"/home/me/code/comet"_s, u"~/code/comet"_s, std::nullopt, std::nullopt,
                          std::nullopt, {}, true);
    return {atlas, beacon, comet};
}

// Drops comet, which is already imported, and appends dune, whose past is left unset. An unset
// past means the lookup still runs, while beacon's zeros mean it ended with nothing found. Dune
// must stay at index 2, where the test looks for the spinner.
QList<ImportCandidate> withPasts() {
    QList<ImportCandidate> step = scanned().mid(0, 2);
    step.append(ImportCandidate(u"dune"_s, u"/home/me/code/dune"_s, u"~/code/dune"_s, std::nullopt, std::nullopt,
                                std::nullopt, {}, false));
    step[0].past = PastWork{2, 1, 1, QDateTime(QDate(2026, 3, 4), QTime(10, 0), Qt::UTC),
                            QDateTime(QDate(2026, 4, 9), QTime(10, 0), Qt::UTC)};
    step[1].past = PastWork{0, 0, 0, {}, {}};
    return step;
}

}  // namespace

// One scene serves all the pictures, so each step starts from the state the step before it left
// behind.
TEST_P(EveryRoutePage, DrawsEachPageWithoutAWarning) {
    testsupport::FakeClock clock;
    const QString renderer = OffscreenWindow::drawsWithOpenGL() ? u"opengl"_s : u"software"_s;
    const QString look = QString::fromLatin1(GetParam().name);
    // The route sits 12 in from each edge: 720 - 24 = 696 wide and 500 - 24 = 476 high. The card
    // width further down is worked out from that 696.
    OffscreenWindow scene("Rectangle { anchors.fill: parent; color: Environment.palette.background }\n"
                          "ProjectsRoute { objectName: \"route\"; x: 12; y: 12; width: 696; height: 476 }",
                          720, 500, {true, GetParam().scheme, GetParam().isStatic, false});
    QObject* page = scene.find("route");
    auto* route = page->property("model").value<ProjectsRouteModel*>();
    ASSERT_TRUE(route);
    ProjectsRouteActions actions;
    // Without a join action the toggleJoin call below would open no row, and there would be no
    // accept button to look for.
    actions.join = [](QString) -> QCoro::Task<platform::Result<QString>> { co_return u"Atlas"_s; };
    actions.editIcon = [](const QString&) {};
    route->setActions(actions);
    // Pending events are drained before the grab, so the picture shows the state just set. Look
    // and renderer are both in the name, as in "projects-empty-darkLive-software", which keeps the
    // runs from overwriting each other.
    const auto shot = [&](const QString& name) {
        testsupport::drainEvents();
        EXPECT_TRUE(scene.grab().save(
            testsupport::artefactPath(u"helvaneui-projects"_s, u"projects-%1-%2-%3"_s.arg(name, look, renderer))));
    };

    shot(u"empty"_s);
    QQuickItem* empty = drawnItemsNamed(page, u"emptyProjects"_s).value(0);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isVisible());

    route->setProjects(fourProjects());
    // A finished import shows the list page, so this one picture holds the cards, the outcome line
    // and the open join row.
    route->setPhase(ImportPhase::done({u"Atlas"_s, u"Beacon"_s}));
    route->toggleJoin();
    route->setJoinCode(u"https://helvane.app/join/ABCD-1234"_s);
    shot(u"list"_s);
    EXPECT_EQ(drawnItemsNamed(page, u"card:atlas"_s).size(), 1);
    QQuickItem* accept = drawnItemsNamed(page, u"acceptInvite"_s).value(0);
    ASSERT_TRUE(accept);
    EXPECT_TRUE(accept->isEnabled()) << "a code is typed";
    if (GetParam().isStatic) {
        const QList<QQuickItem*> rows = drawnItemsNamed(page, u"stillRow"_s);
        ASSERT_EQ(rows.size(), 2) << "three cards, then one beside two fillers";
        EXPECT_EQ(drawnItemsNamed(rows.at(1), u"stillFiller"_s).size(), 2);
        const QQuickItem* card = drawnItemsNamed(page, u"card:dune"_s).value(0);
        EXPECT_NEAR(card->width(), (696 - 20) / 3.0, 0.01) << "a third of the width, fillers or not";
    } else {
        QQuickItem* grid = drawnItemsNamed(page, u"cardGrid"_s).value(0);
        ASSERT_TRUE(grid);
        // Three columns of 220 with gaps of 10 need 680, which 696 holds; a fourth would need 910.
        EXPECT_EQ(grid->property("columns").toInt(), 3);
    }
    QQuickItem* dot = drawnItemsNamed(page, u"cardLiveDot"_s).value(0);
    ASSERT_TRUE(dot);
    EXPECT_TRUE(dot->isVisible()) << "the working project's live dot";

    route->setPhase(ImportPhase::scanning(u"~/code"_s));
    shot(u"scanning"_s);
    EXPECT_EQ(drawnItemsNamed(page, u"statusTitle"_s).value(0)->property("text").toString(), u"Checking ~/code…");
    route->setPhase(ImportPhase::review(scanned()));
    shot(u"review"_s);
    EXPECT_EQ(drawnItemsNamed(page, u"foundHeading"_s).value(0)->property("text").toString(),
              u"Found 3 project folders");
    route->setPhase(ImportPhase::context(withPasts()));
    shot(u"context"_s);
    EXPECT_TRUE(drawnItemsNamed(page, u"rowSpinner"_s).value(2)->isVisible()) << "the third's past is looked up";
    route->setPhase(ImportPhase::importing());
    shot(u"importing"_s);
    // The phase is still importing here, and the open project takes the page all the same.
    route->setDetail(ProjectDetail(u"atlas"_s, u"Atlas"_s, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                   std::nullopt, {}, {}, {}));
    shot(u"project"_s);
    EXPECT_EQ(drawnItemsNamed(page, u"pageName"_s).value(0)->property("text").toString(), u"Atlas");
}

INSTANTIATE_TEST_SUITE_P(Looks, EveryRoutePage,
                         ::testing::Values(RouteLook{"darkLive", Scheme::dark, false},
                                           RouteLook{"darkStatic", Scheme::dark, true},
                                           RouteLook{"lightLive", Scheme::light, false},
                                           RouteLook{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });
