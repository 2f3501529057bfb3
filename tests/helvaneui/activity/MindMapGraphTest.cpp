// The task map's graph: empty inputs, finished items alone, the "General"
// lane with and without a project of that name, three of four lanes, the
// budget dropping the third lane, a cap of 2, 3 tasks and 2 workers under
// "5 tasks", a worker reporting a task's title, goals first, two projects
// of one name, two of three finished items, the subtitles, and the layout.

#include "HelvaneUI/activity/MindMapGraph.h"

#include <gtest/gtest.h>

#include "LiveWorkTestSupport.h"

using namespace Qt::StringLiterals;
using Flow = MindMapGraph::Flow;

namespace {

// One fixed instant stamped on each item built by task() below, so no expectation depends on when
// the tests run.
const QDateTime mapNow = QDateTime(QDate(2025, 6, 2), QTime(15, 0), Qt::UTC);

NowItem task(const QString& id, const std::optional<QString>& project,
             NowItem::State state = NowItem::State::working()) {
    return liveworktest::mapTask(id, project, std::move(state), mapNow);
}

// The title "Work <id>" differs from the "Title <id>" that a task carries, so a worker is not
// taken for a task unless a test overwrites its title. An inactive worker gets no node.
ShellWorker mapWorker(const QString& id, bool active = true) {
    return {id, ProviderKind::claude, u"Work "_s + id, u"Ada"_s, u"Testing"_s, active};
}

ShellProject mapProject(const QString& id, const QString& name, QList<ShellWorker> workers = {}) {
    ShellProject made;
    made.id = id;
    made.name = name;
    made.workers = std::move(workers);
    return made;
}

// Keeps the graph's order, so comparing the list checks the order of lanes and cards as well as
// which ones are there.
QStringList nodeIds(const QList<MindMapGraph::Node>& nodes) {
    QStringList ids;
    for (const MindMapGraph::Node& node : nodes) {
        ids.append(node.id);
    }
    return ids;
}

QStringList edgeIds(const QList<MindMapGraph::Edge>& edges) {
    QStringList ids;
    for (const MindMapGraph::Edge& edge : edges) {
        ids.append(edge.id());
    }
    return ids;
}

// Ids are the project name plus an index from 0: several("A", 3) gives A0, A1 and A2, which appear
// as nodes i-A0, i-A1 and i-A2.
QList<NowItem> several(const QString& project, int count) {
    QList<NowItem> items;
    for (int index = 0; index < count; ++index) {
        items.append(task(u"%1%2"_s.arg(project).arg(index), project));
    }
    return items;
}

}  // namespace

// Finished work does not open a lane by itself, and a project whose workers are all inactive does
// not either. Each case must give a graph equal to a default one, without a bare lane node.
TEST(MindMapGraph, NothingLiveOrOnlyFinishedGivesAnEmptyGraph) {
    EXPECT_EQ(MindMapGraph::graph({mapProject(u"p"_s, u"P"_s, {mapWorker(u"w"_s, false)})}, {}), MindMapGraph::Graph{});
    EXPECT_EQ(MindMapGraph::graph({}, {task(u"a"_s, u"P"_s, NowItem::State::done())}), MindMapGraph::Graph{});
}

TEST(MindMapGraph, TheGeneralLaneAndAProjectNamedGeneral) {
    // One item has no project and the other names a project "General"; both must land in the same
    // lane. The second is finished, so it takes the "r-" prefix, lane 2 and a dashed edge.
    const QList<NowItem> items = {task(u"a"_s, std::nullopt), task(u"b"_s, u"General"_s, NowItem::State::done())};
    const MindMapGraph::Graph alone = MindMapGraph::graph({}, items);
    EXPECT_EQ(nodeIds(alone.nodes), (QStringList{u"p-General"_s, u"i-a"_s, u"r-b"_s}));
    EXPECT_EQ(edgeIds(alone.edges), (QStringList{u"p-General>i-a"_s, u"p-General>r-b"_s}));
    EXPECT_FALSE(alone.edges[0].dashed);
    EXPECT_TRUE(alone.edges[1].dashed);
    EXPECT_EQ(alone.edges[0].flow, Flow::active);
    // The finished item is drawn but not counted, so two items give "1 task".
    EXPECT_EQ(alone.nodes[0].subtitle, u"1 task"_s);
    EXPECT_TRUE(alone.nodes[0].active);
    EXPECT_EQ(alone.nodes[2].subtitle, u"Finished · Codex"_s);
    EXPECT_EQ(alone.nodes[2].lane, 2);
    // A real project of that name takes the lane over, and the lane id comes from the project's
    // id, "p9", instead of its name. The count becomes 2: item a and worker w1. The inactive w2
    // adds neither a node nor a count.
    const MindMapGraph::Graph named = MindMapGraph::graph(
        {mapProject(u"p9"_s, u"General"_s, {mapWorker(u"w1"_s), mapWorker(u"w2"_s, false)})}, items);
    EXPECT_EQ(nodeIds(named.nodes), (QStringList{u"p-p9"_s, u"i-a"_s, u"w1"_s, u"r-b"_s}));
    EXPECT_EQ(named.nodes[0].subtitle, u"2 tasks"_s);
    EXPECT_EQ(named.nodes[2].subtitle, u"Ada · Testing"_s);
    EXPECT_EQ(named.nodes[2].flow, Flow::active);
}

TEST(MindMapGraph, ThreeOfFourLanesAndTheBudget) {
    QList<NowItem> items = several(u"A"_s, 1) + several(u"B"_s, 1) + several(u"C"_s, 1) + several(u"D"_s, 1);
    EXPECT_EQ(nodeIds(MindMapGraph::graph({}, items).nodes),
              (QStringList{u"p-A"_s, u"i-A0"_s, u"p-B"_s, u"i-B0"_s, u"p-C"_s, u"i-C0"_s}));
    // Four and four use the budget: the third lane goes, finished included.
    items = several(u"A"_s, 5) + several(u"B"_s, 4) + several(u"C"_s, 1);
    items.append(task(u"old"_s, u"C"_s, NowItem::State::done()));
    const MindMapGraph::Graph full = MindMapGraph::graph({}, items);
    // Two lane nodes plus four cards in each: 2 + 4 + 4 = 10. A's fifth task and the whole of C
    // fall outside the budget of eight cards.
    EXPECT_EQ(full.nodes.size(), 10);
    EXPECT_EQ(full.nodes[0].subtitle, u"5 tasks"_s) << "all counted, four shown";
    EXPECT_FALSE(nodeIds(full.nodes).contains(u"p-C"_s));
    EXPECT_FALSE(nodeIds(full.nodes).contains(u"r-old"_s));
    // Four and two leave a cap of 2 for the third lane, tasks before workers.
    items = several(u"A"_s, 4) + several(u"B"_s, 2) + several(u"C"_s, 1);
    const MindMapGraph::Graph capped =
        MindMapGraph::graph({mapProject(u"pc"_s, u"C"_s, {mapWorker(u"w1"_s), mapWorker(u"w2"_s)})}, items);
    // The first eight nodes are lane A with four cards and lane B with two, so mid(8) starts at
    // the third lane. Its cap is 8 − 4 − 2 = 2: one task, then one worker. The subtitle still
    // counts w2, which has no card.
    EXPECT_EQ(nodeIds(capped.nodes).mid(8), (QStringList{u"p-pc"_s, u"i-C0"_s, u"w1"_s}));
    EXPECT_EQ(capped.nodes[8].subtitle, u"3 tasks"_s);
}

TEST(MindMapGraph, TasksWorkersRepeatedTitlesGoalsAndFinished) {
    // A2 is taken off the end and added again as silent, after A0 and A1, so its place ahead of
    // them in the result can come only from sorting by state.
    QList<NowItem> items = several(u"A"_s, 3);
    items.prepend(task(u"goal-x"_s, u"A"_s, NowItem::State::waitingOn(u"Ben"_s)));
    items.removeLast();
    items.append(task(u"A2"_s, u"A"_s, NowItem::State::silent()));
    for (int index = 0; index < 3; ++index) {
        items.append(task(u"done%1"_s.arg(index), u"A"_s, NowItem::State::done()));
    }
    // A worker whose title equals a task's title is that task seen twice. It is left out of the
    // nodes and of the count.
    ShellWorker twin = mapWorker(u"twin"_s);
    twin.title = u"Title A0"_s;
    const QList<ShellProject> projects = {
        mapProject(u"first"_s, u"A"_s, {mapWorker(u"w1"_s), twin, mapWorker(u"w2"_s)}),
        mapProject(u"second"_s, u"A"_s, {mapWorker(u"w9"_s)})};
    const MindMapGraph::Graph graph = MindMapGraph::graph(projects, items);
    EXPECT_EQ(nodeIds(graph.nodes),
              (QStringList{u"p-first"_s, u"i-goal-x"_s, u"i-A2"_s, u"i-A0"_s, u"i-A1"_s, u"r-done0"_s, u"r-done1"_s}))
        << "goal first, silent before working; the twin worker is the task";
    // Four open tasks plus w1 and w2 make 6. The twin is not counted, nor is w9 from the second
    // project named "A", and the lane takes the first project's id. The four tasks fill the lane's
    // cards, so no worker is drawn.
    EXPECT_EQ(graph.nodes[0].subtitle, u"6 tasks"_s);
    EXPECT_EQ(graph.nodes[1].flow, Flow::waiting);
    EXPECT_FALSE(graph.nodes[1].active);
    EXPECT_EQ(graph.nodes[2].flow, Flow::waiting);
    EXPECT_EQ(graph.nodes[2].subtitle, u"Codex · no sign of life"_s);
    EXPECT_EQ(graph.nodes[1].item->id, u"goal-x"_s);
    // Three tasks and two workers: three task nodes, one worker node, "5 tasks".
    const MindMapGraph::Graph mixed =
        MindMapGraph::graph({mapProject(u"p"_s, u"B"_s, {mapWorker(u"w1"_s), mapWorker(u"w2"_s)})}, several(u"B"_s, 3));
    EXPECT_EQ(nodeIds(mixed.nodes), (QStringList{u"p-p"_s, u"i-B0"_s, u"i-B1"_s, u"i-B2"_s, u"w1"_s}));
    EXPECT_EQ(mixed.nodes[0].subtitle, u"5 tasks"_s);
    // One edge from the lane to each of its four cards.
    EXPECT_EQ(mixed.edges.size(), 4);
}

TEST(MindMapGraph, SubtitlesJoinTheTextsThatAreThere) {
    // The reason "crashed" belongs to the state but must not reach the subtitle, which has room
    // for the bare word "stopped".
    NowItem goal = task(u"goal-g"_s, std::nullopt, NowItem::State::stopped(u"crashed"_s));
    goal.done = 2;
    goal.total = 5;
    EXPECT_EQ(MindMapGraph::subtitle(goal), u"2/5 steps · Codex · stopped"_s) << "no reason";
    NowItem nobody = task(u"n"_s, std::nullopt, NowItem::State::waitingForYou(u"ok"_s));
    // An empty name drops out together with its separator, so the text does not begin with " · ".
    nobody.who = QString();
    EXPECT_EQ(MindMapGraph::subtitle(nobody), u"needs you"_s);
}

TEST(MindMapGraph, TheLayoutSpreadsEachColumnOverTheHeight) {
    QList<MindMapGraph::Node> nodes;
    auto node = [&](const char* id, int lane) {
        MindMapGraph::Node made;
        made.id = QString::fromLatin1(id);
        made.lane = lane;
        nodes.append(made);
    };
    node("lane", 0);
    node("a", 1);
    node("b", 1);
    node("c", 1);
    node("done", 2);
    // Lane 3 has no column, so this node gets no point. The check below uses contains() because
    // value() would return a default point for a missing key.
    node("stray", 3);
    const QHash<QString, QPointF> points = MindMapGraph::layout(nodes, QSizeF(400, 200));
    // Columns sit at 20, 50 and 80 % of the width: 80, 200 and 320 of 400. Within a column, n
    // cards stand at (i + 1) / (n + 1) of the height, so three cards in 200 give 50, 100 and 150,
    // and a single card gives 100.
    EXPECT_EQ(points.value(u"lane"_s), QPointF(80, 100));
    EXPECT_EQ(points.value(u"a"_s), QPointF(200, 50));
    EXPECT_EQ(points.value(u"b"_s), QPointF(200, 100));
    EXPECT_EQ(points.value(u"c"_s), QPointF(200, 150));
    EXPECT_EQ(points.value(u"done"_s), QPointF(320, 100));
    EXPECT_FALSE(points.contains(u"stray"_s));
    // At a width of 160 the shares would be 32, 80 and 128. Each x is held at least 80 from both
    // sides, which leaves 80 as the one possible place.
    const QHash<QString, QPointF> narrow = MindMapGraph::layout(nodes, QSizeF(160, 200));
    EXPECT_EQ(narrow.value(u"lane"_s).x(), 80);
    EXPECT_EQ(narrow.value(u"a"_s).x(), 80);
    EXPECT_EQ(narrow.value(u"done"_s).x(), 80);
}
