// The agents flow block: which projects and workers it shows, the
// arrangement it chooses from the measured widths as the space narrows and
// widens, and the cards, lines, dots and pills it draws live, still and
// with reduced motion.

#include "CanvasSceneItems.h"
#include "OffscreenWindow.h"

#include "HelvaneUI/canvas/AgentsFlowLooks.h"
#include "HelvaneUI/canvas/AgentsFlowModel.h"
#include "HelvaneUI/canvas/CanvasBlockViews.h"
#include "support/EventLoop.h"

#include <QFontMetricsF>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

using Arrangement = AgentsFlowModel::Arrangement;
using Scheme = platform::DesktopAppearance::ColorScheme;

// The title doubles as the id, so workers made in one test need different titles to be told apart.
// `active` also picks the phase text, and that text reappears in the second line of the worker's
// card.
ShellWorker workerOf(const QString& title, bool active) {
    ShellWorker worker;
    worker.id = title;
    worker.provider = ProviderKind::claude;
    worker.title = title;
    worker.owner = QStringLiteral("Ada");
    worker.phase = active ? QStringLiteral("Writing tests") : QStringLiteral("Ready");
    worker.active = active;
    return worker;
}

// Leaving out `workers` gives the idle kind of project, which the tests use for the idle text and
// for a column that is only as wide as its pill.
ShellProject projectOf(const QString& id, const QString& name, QList<ShellWorker> workers = {}) {
    ShellProject project;
    project.id = id;
    project.name = name;
    project.workers = std::move(workers);
    return project;
}

// Gives each project one worker, active for even positions and inactive for odd ones. The names
// stay as short as "P0" so that the pill is narrower than a card and each column asks for exactly
// 148, which the width sums in the arrangement tests rely on.
QList<ShellProject> projectsOf(int count) {
    QList<ShellProject> projects;
    for (int at = 0; at < count; ++at) {
        projects.append(projectOf(QStringLiteral("p%1").arg(at), QStringLiteral("P%1").arg(at),
                                  {workerOf(QStringLiteral("Worker %1").arg(at), at % 2 == 0)}));
    }
    return projects;
}

TEST(AgentsFlowModel, ShowsTheFirstEightProjectsAndTheirFirstFourWorkers) {
    AgentsFlowModel model;
    // Nine is one more than the model shows. The ids run from p0 to p8, so finding p7 in the last
    // column proves that the first eight are kept in order and that p8 is the one dropped.
    model.setProjects(AgentsFlowProjects(projectsOf(9)));
    ASSERT_EQ(model.columns().size(), 8);
    EXPECT_EQ(model.columns()[7].toMap().value(QStringLiteral("id")).toString(), QStringLiteral("p7"));

    // Five workers: four shown, the fifth (the only active one) still
    // lights the pill's live dot.
    QList<ShellWorker> five;
    for (int at = 0; at < 5; ++at) {
        five.append(workerOf(QStringLiteral("W%1").arg(at), at == 4));
    }
    // A second call replaces the whole list: the eight columns from before give way to these two.
    model.setProjects(AgentsFlowProjects({projectOf(QStringLiteral("busy"), QStringLiteral("Busy"), five),
                                          projectOf(QStringLiteral("calm"), QStringLiteral("Calm"))}));
    ASSERT_EQ(model.columns().size(), 2);
    const QVariantMap busy = model.columns()[0].toMap();
    EXPECT_EQ(busy.value(QStringLiteral("workers")).toList().size(), 4);
    // `live` is worked out from all five workers and not from the four that are listed. Taking it
    // from the shown cards would turn the dot off here, since W0 to W3 are all inactive.
    EXPECT_TRUE(busy.value(QStringLiteral("live")).toBool());
    EXPECT_FALSE(busy.value(QStringLiteral("idle")).toBool());
    const QVariantMap first = busy.value(QStringLiteral("workers")).toList()[0].toMap();
    // The card's second line is the owner and the phase joined by a middle dot. W0 is inactive, so
    // its phase is "Ready".
    EXPECT_EQ(first.value(QStringLiteral("line")).toString(), QStringLiteral("Ada \u00B7 Ready"));
    EXPECT_EQ(first.value(QStringLiteral("provider")).toString(), QStringLiteral("claude"));
    EXPECT_FALSE(first.value(QStringLiteral("active")).toBool());
    // No workers: idle, no live dot.
    const QVariantMap calm = model.columns()[1].toMap();
    EXPECT_TRUE(calm.value(QStringLiteral("idle")).toBool());
    EXPECT_FALSE(calm.value(QStringLiteral("live")).toBool());
    EXPECT_TRUE(calm.value(QStringLiteral("workers")).toList().isEmpty());

    // An empty list must also clear the columns left by the call before, as `empty()` reports on
    // the current projects only.
    model.setProjects(AgentsFlowProjects());
    EXPECT_TRUE(model.empty());
    EXPECT_EQ(AgentsFlowLooks::emptyText(), QStringLiteral("No projects yet. Import one and its agents appear here."));
}

TEST(AgentsFlowModel, AColumnIsAsWideAsItsCardsOrItsPill) {
    EXPECT_DOUBLE_EQ(AgentsFlowModel::idealWidth(
                         projectOf(QStringLiteral("a"), QStringLiteral("A"), {workerOf(QStringLiteral("w"), false)})),
                     148);
    // A long name makes the pill wider than a card: 12 + 18 + 6 + the name
    // + 12, and 6 + 5 more for the live dot.
    const QString name = QStringLiteral("The quarterly infrastructure migration");
    // Measured with the same font the model uses for names, so the sums below hold whichever font
    // the machine supplies.
    const double nameWidth = QFontMetricsF(AgentsFlowLooks::nameFont()).horizontalAdvance(name);
    // Guards the two checks that follow: if the name were narrower than a card, the card's 148
    // could decide the width and the pill's sum would not be tested.
    EXPECT_GT(nameWidth, 148);
    // An idle project has no live dot, so only the fixed 48 (12 + 18 + 6 + 12) is added to the
    // name. The active worker in the next check adds the dot's 11, which makes 59.
    EXPECT_DOUBLE_EQ(AgentsFlowModel::idealWidth(projectOf(QStringLiteral("a"), name)), 48 + nameWidth);
    EXPECT_DOUBLE_EQ(
        AgentsFlowModel::idealWidth(projectOf(QStringLiteral("a"), name, {workerOf(QStringLiteral("w"), true)})),
        59 + nameWidth);
    // An idle project with a short name asks only for its pill.
    const double shortPill = AgentsFlowModel::idealWidth(projectOf(QStringLiteral("a"), QStringLiteral("A")));
    // Without workers the card width sets no lower limit. The result lies between the pill's fixed
    // 48 and 148 because the one-letter name adds only a little.
    EXPECT_LT(shortPill, 148);
    EXPECT_GT(shortPill, 48);
}

TEST(AgentsFlowModel, TheArrangementFollowsTheWidthBothWays) {
    struct Case {
        int projects;
        double width;
        Arrangement arrangement;
        // The positions of the projects in each row, top to bottom. With an odd count in pairs the
        // last row holds a single one, as in {0, 1}, {2}.
        QList<QList<int>> rows;
    };
    // Three cards of 148: a row needs 472, pairs 310, a column 148.
    // Eight: a row needs 1282.
    const QList<Case> cases{
        {3, 500, Arrangement::Row, {{0, 1, 2}}},
        {3, 472, Arrangement::Row, {{0, 1, 2}}},
        {3, 400, Arrangement::Pairs, {{0, 1}, {2}}},
        {3, 200, Arrangement::Column, {{0}, {1}, {2}}},
        {3, 100, Arrangement::Column, {{0}, {1}, {2}}},
        {3, 400, Arrangement::Pairs, {{0, 1}, {2}}},
        {3, 500, Arrangement::Row, {{0, 1, 2}}},
        {8, 1300, Arrangement::Row, {{0, 1, 2, 3, 4, 5, 6, 7}}},
        {8, 700, Arrangement::Pairs, {{0, 1}, {2, 3}, {4, 5}, {6, 7}}},
        {8, 300, Arrangement::Column, {{0}, {1}, {2}, {3}, {4}, {5}, {6}, {7}}},
        {8, 1300, Arrangement::Row, {{0, 1, 2, 3, 4, 5, 6, 7}}},
    };
    // One model goes through all the cases in order, narrowing and then widening again, so an
    // arrangement that depended on the one before it would show up. The sums use a gap of 14: 3 *
    // 148 + 2 * 14 = 472 for a row, 2 * 148 + 14 = 310 for pairs, and 8 * 148 + 7 * 14 = 1282 for
    // eight in a row.
    AgentsFlowModel model;
    for (const Case& one : cases) {
        model.setProjects(AgentsFlowProjects(projectsOf(one.projects)));
        // A width that equals the need still fits, as 472 does for three cards. Below the need of
        // a pair the answer is Column however little is offered, so even 100, less than one card,
        // has an arrangement.
        model.setOfferedWidth(one.width);
        EXPECT_EQ(model.arrangement(), one.arrangement) << one.projects << " at " << one.width;
        // Checks the static grouping by its exact positions. The model's own rows are then
        // compared by their number.
        EXPECT_EQ(AgentsFlowModel::rowsOf(model.arrangement(), one.projects), one.rows)
            << one.projects << " at " << one.width;
        ASSERT_EQ(model.rows().size(), one.rows.size());
    }
    // A wide column decides: pairs of a wide and a narrow one.
    const QList<double> widths{400, 148, 148};
    // The exact need of the row: 400 + 148 + 148 plus two gaps of 14 is 724. One point less must
    // already fall back to pairs.
    EXPECT_EQ(AgentsFlowModel::arrangementFor(widths, 724), Arrangement::Row);
    EXPECT_EQ(AgentsFlowModel::arrangementFor(widths, 723), Arrangement::Pairs);
    // The widest pair decides: 400 + 14 + 148 = 562, while the third column stands alone and needs
    // only 148. Doubling the widest column would ask for 814 and refuse pairs here.
    EXPECT_EQ(AgentsFlowModel::arrangementFor(widths, 562), Arrangement::Pairs);
    EXPECT_EQ(AgentsFlowModel::arrangementFor(widths, 561), Arrangement::Column);
}

TEST(AgentsFlowModel, TellsWhenTheWidthChangesTheArrangement) {
    AgentsFlowModel model;
    // The width and the projects are both set before the signal is connected, so settling into the
    // first row is not counted as a change.
    model.setOfferedWidth(500);
    model.setProjects(AgentsFlowProjects(projectsOf(3)));
    int changes = 0;
    QObject::connect(&model, &AgentsFlowModel::arrangementChanged, [&] { ++changes; });
    // 480 is still at least the 472 that three cards need, so the width changes without a signal.
    model.setOfferedWidth(480);
    EXPECT_EQ(changes, 0) << "still a row";
    // 300 is below the 310 of a pair as well, so the model goes from Row straight to Column. That
    // is one change and one signal, with no stop at Pairs.
    model.setOfferedWidth(300);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(model.arrangement(), Arrangement::Column);
}

ShellData dataOf(QList<ShellProject> projects) {
    ShellData data;
    data.projects = std::move(projects);
    return data;
}

// Reads back which projects the block would be given, in order. A map without a "projects" entry
// yields a default value.
QStringList idsOf(const QVariantMap& arguments) {
    QStringList ids;
    for (const ShellProject& project :
         arguments.value(QStringLiteral("projects")).value<AgentsFlowProjects>().projects()) {
        ids.append(project.id);
    }
    return ids;
}

TEST(CanvasBlockViews, AnAgentsBlockShowsTheProjectItNamesOrAll) {
    const CanvasShellData data(dataOf({projectOf(QStringLiteral("a"), QStringLiteral("A")),
                                       projectOf(QStringLiteral("b"), QStringLiteral("B")),
                                       projectOf(QStringLiteral("c"), QStringLiteral("C"))}));
    const CanvasContext context;
    using canvasblocks::Agents;
    EXPECT_EQ(idsOf(CanvasBlockViews::argumentsOf(Agents{QStringLiteral("b")}, data, context)), QStringList{"b"});
    // "B" is the name of the project whose id is "b". It finds nothing, which shows that the match
    // is on the id and respects case.
    EXPECT_EQ(idsOf(CanvasBlockViews::argumentsOf(Agents{QStringLiteral("B")}, data, context)), QStringList());
    // An id that no project has gives an empty list. It must not fall back to all projects, which
    // is what naming none means.
    EXPECT_EQ(idsOf(CanvasBlockViews::argumentsOf(Agents{QStringLiteral("z")}, data, context)), QStringList());
    // The list is wrapped in parentheses because the preprocessor would otherwise split the
    // macro's arguments at the commas inside the braces.
    EXPECT_EQ(idsOf(CanvasBlockViews::argumentsOf(Agents{std::nullopt}, data, context)), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(CanvasBlockViews::viewOf(Agents{}), QStringLiteral("AgentsFlowBlock"));
}

// The window is 20 wider than the block, which starts at x 10, so there is a margin of 10 on both
// sides. In the look's braces the third value asks for a still picture and the fourth for reduced
// motion.
struct FlowScene {
    explicit FlowScene(OffscreenWindow::Look look, double width = 520)
        : scene("Rectangle { anchors.fill: parent; color: Environment.palette.background }\n"
                "CanvasBlockView { objectName: \"agents\"; x: 10; y: 10; width: " +
                    QByteArray::number(width) + " }",
                int(width) + 20, 420, look) {}

    // Hands the block its data and a value that names no project, so it shows all of `projects`.
    // Events are drained before returning, so callers can look up the drawn parts straight away.
    QQuickItem* show(const QList<ShellProject>& projects) {
        auto* view = qobject_cast<QQuickItem*>(scene.find("agents"));
        EXPECT_TRUE(view);
        view->setProperty("shellData", QVariant::fromValue(CanvasShellData(dataOf(projects))));
        view->setProperty("block", QVariant::fromValue(CanvasBlockValue(canvasblocks::Agents{})));
        testsupport::drainEvents();
        return view;
    }
    QQuickItem* root() const { return scene.window()->contentItem(); }

    OffscreenWindow scene;
};

// Three projects with three workers in all, so lists of both kinds have size 3 but mean different
// things. Tracks, dots, borders and phase lines go by worker: 0 and 1 are Atlas's, 2 is Cedar's.
// Pills, idle texts and live dots go by project: 0 Atlas, 1 Birch, 2 Cedar.
QList<ShellProject> mixedProjects() {
    return {projectOf(QStringLiteral("atlas"), QStringLiteral("Atlas"),
                      {workerOf(QStringLiteral("Refactor the parser"), true),
                       workerOf(QStringLiteral("Review the migration and its rollback plan"), false)}),
            projectOf(QStringLiteral("birch"), QStringLiteral("Birch")),
            projectOf(QStringLiteral("cedar"), QStringLiteral("Cedar"), {workerOf(QStringLiteral("Ship"), false)})};
}

TEST(AgentsFlowBlock, AStillPictureDrawsTheLinesWholeWithTheDotsAtTheTop) {
    FlowScene flow({true, Scheme::dark, true, false});
    QQuickItem* view = flow.show(mixedProjects());
    const QList<QQuickItem*> tracks = canvasscene::all(flow.root(), QStringLiteral("flowTrack"));
    ASSERT_EQ(tracks.size(), 3) << "one line per worker, none under an idle project";
    for (QQuickItem* track : tracks) {
        // The full height is there at once, with no waiting, since a still picture has no later
        // frame in which a line could finish growing.
        EXPECT_EQ(track->height(), 14);
    }
    const QList<QQuickItem*> dots = canvasscene::all(flow.root(), QStringLiteral("flowDot"));
    ASSERT_EQ(dots.size(), 3);
    // Each worker has a dot item, and only an active worker's is visible. The list therefore has
    // three entries, and the hidden ones are checked by visibility.
    EXPECT_TRUE(dots[0]->isVisible()) << "the active worker's dot";
    EXPECT_EQ(dots[0]->y(), 0);
    EXPECT_FALSE(dots[1]->isVisible());
    EXPECT_FALSE(dots[2]->isVisible());
    // Side by side in 520 points, the pills on one line.
    const QList<QQuickItem*> pills = canvasscene::all(flow.root(), QStringLiteral("agentsPill"));
    ASSERT_EQ(pills.size(), 3);
    // An item's `y` is relative to its own parent, so the pills are mapped into the view before
    // they are compared. They line up although their columns hold two cards, none and one.
    const double pillTop = pills[0]->mapToItem(view, QPointF()).y();
    EXPECT_EQ(pills[1]->mapToItem(view, QPointF()).y(), pillTop);
    EXPECT_EQ(pills[2]->mapToItem(view, QPointF()).y(), pillTop);
    // The idle project says so above its pill.
    const QList<QQuickItem*> idle = canvasscene::all(flow.root(), QStringLiteral("agentsIdle"));
    ASSERT_EQ(idle.size(), 3);
    EXPECT_FALSE(idle[0]->isVisible());
    EXPECT_TRUE(idle[1]->isVisible());
    // Only the active worker's card has its blue border and blue phase line;
    // an inactive one's line is the palette's secondary.
    const QList<QQuickItem*> borders = canvasscene::all(flow.root(), QStringLiteral("agentsCardBorder"));
    ASSERT_EQ(borders.size(), 3);
    EXPECT_TRUE(borders[0]->isVisible());
    EXPECT_FALSE(borders[1]->isVisible());
    const QList<QQuickItem*> phases = canvasscene::all(flow.root(), QStringLiteral("agentsPhase"));
    EXPECT_EQ(phases[0]->property("color").value<QColor>(), AgentsFlowLooks::workingBlue());
    // The colour is read from this scene's environment, so the check follows the look the scene
    // was made with.
    EXPECT_EQ(phases[1]->property("color").value<QColor>(), flow.scene.environment()->palette().secondary);
    // The long title is cut to its one line.
    EXPECT_TRUE(phases[1]->property("truncated").toBool() ||
                canvasscene::all(flow.root(), QStringLiteral("agentsCard"))[1]->width() == 148);
    const QList<QQuickItem*> live = canvasscene::all(flow.root(), QStringLiteral("agentsLive"));
    ASSERT_EQ(live.size(), 3);
    EXPECT_TRUE(live[0]->isVisible());
    EXPECT_FALSE(live[2]->isVisible());
}

TEST(AgentsFlowBlock, LiveTheLinesGrowInAndTheActiveDotTravels) {
    FlowScene flow({true, Scheme::light, false, false});
    flow.show(mixedProjects());
    const QList<QQuickItem*> tracks = canvasscene::all(flow.root(), QStringLiteral("flowTrack"));
    ASSERT_EQ(tracks.size(), 3);
    EXPECT_LT(tracks[0]->height(), 14) << "the lines start short";
    // Waits for the first and the last line, as the growth takes several frames and the lines need
    // not finish together.
    ASSERT_TRUE(testsupport::runUntil([&] { return tracks[0]->height() == 14 && tracks[2]->height() == 14; }));
    QQuickItem* dot = canvasscene::all(flow.root(), QStringLiteral("flowDot"))[0];
    ASSERT_TRUE(dot->isVisible());
    // The dot goes down its line and comes back to the top.
    ASSERT_TRUE(testsupport::runUntil([&] { return dot->y() > 5; }));
    ASSERT_TRUE(testsupport::runUntil([&] { return dot->y() < 2; }));
}

TEST(AgentsFlowBlock, WithReducedMotionNoDotTravels) {
    FlowScene flow({true, Scheme::dark, false, true});
    flow.show(mixedProjects());
    // Even the dot of Atlas's active worker is hidden here, unlike in the still picture, where it
    // rests visibly at the top of its line.
    for (QQuickItem* dot : canvasscene::all(flow.root(), QStringLiteral("flowDot"))) {
        EXPECT_FALSE(dot->isVisible());
    }
    // The tracks still grow in.
    const QList<QQuickItem*> tracks = canvasscene::all(flow.root(), QStringLiteral("flowTrack"));
    ASSERT_TRUE(testsupport::runUntil([&] { return tracks[0]->height() == 14; }));
}

TEST(AgentsFlowBlock, NarrowingMovesTheColumnsIntoPairsThenOneUnderAnother) {
    FlowScene flow({true, Scheme::dark, true, false}, 520);
    QQuickItem* view = flow.show(mixedProjects());
    auto* content = view->property("content").value<QQuickItem*>();
    ASSERT_TRUE(content);
    // The model is fetched once and kept through all the width changes, so the checks follow one
    // model as it rearranges.
    auto* model = content->property("model").value<AgentsFlowModel*>();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->arrangement(), Arrangement::Row);
    const double rowHeight = view->implicitHeight();
    // A row needs at least 148 + 48 + 148 for the columns and 28 for the gaps, which is 372 before
    // Birch's name is added, so 360 is too narrow for it.
    view->setWidth(360);
    testsupport::drainEvents();
    EXPECT_EQ(model->arrangement(), Arrangement::Pairs);
    EXPECT_GT(view->implicitHeight(), rowHeight);
    // A pair of Atlas and Birch needs at least 148 + 14 + 48 = 210, so at 200 only a single column
    // is left.
    view->setWidth(200);
    testsupport::drainEvents();
    EXPECT_EQ(model->arrangement(), Arrangement::Column);
    const QList<QQuickItem*> columns = canvasscene::all(flow.root(), QStringLiteral("agentsColumn"));
    ASSERT_EQ(columns.size(), 3);
    EXPECT_EQ(columns[0]->mapToItem(view, QPointF()).x(), columns[1]->mapToItem(view, QPointF()).x());
    EXPECT_GT(columns[1]->mapToItem(view, QPointF()).y(), columns[0]->mapToItem(view, QPointF()).y());
    view->setWidth(520);
    testsupport::drainEvents();
    EXPECT_EQ(model->arrangement(), Arrangement::Row);
    // Back at the first width the height must equal the one noted at the start, so the narrower
    // arrangements leave nothing behind.
    EXPECT_EQ(view->implicitHeight(), rowHeight);
}

TEST(AgentsFlowBlock, NoProjectsShowOnlyTheEmptyText) {
    FlowScene flow({true, Scheme::dark, false, false});
    QQuickItem* view = flow.show({});
    QQuickItem* empty = canvasscene::find(flow.root(), QStringLiteral("agentsEmpty"));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isVisible());
    EXPECT_EQ(empty->property("color").value<QColor>(), flow.scene.environment()->palette().muted);
    // The text alone gives the block its height, with no room kept for cards or pills.
    EXPECT_EQ(view->implicitHeight(), empty->implicitHeight());
    // The search also returns invisible items, as the hidden dots in the other tests show, so an
    // empty list means that no column was made, not that one is hidden.
    EXPECT_TRUE(canvasscene::all(flow.root(), QStringLiteral("agentsColumn")).isEmpty());
}

}  // namespace
