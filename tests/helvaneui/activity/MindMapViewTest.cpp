// The task map's view: the steps window, the fact lines, the panel's
// origin, height and action rule, the edge seed, phase, strength and curve
// point, the lights resting at 82 % under reduce motion, no running
// timeline without a flowing edge, the selection and Stop closing the
// panel before asking the host once; and the map drawn offscreen (empty,
// full, a panel open), dark and light, live and static, under both
// renderers, without a warning (the pictures are kept).

#include "OffscreenWindow.h"

#include "HelvaneUI/activity/MindMapEdges.h"
#include "HelvaneUI/activity/MindMapLooks.h"
#include "HelvaneUI/activity/MindMapModel.h"
#include "HelvaneUI/activity/MindMapThread.h"

#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

#include "CalendarTestSupport.h"
#include "LiveWorkTestSupport.h"

using namespace Qt::StringLiterals;
using Flow = MindMapGraph::Flow;
using Scheme = platform::DesktopAppearance::ColorScheme;

namespace {

// The fixed instant given to the items of these tests, in UTC.
const QDateTime mapViewNow = QDateTime(QDate(2025, 6, 2), QTime(15, 0), Qt::UTC);

// The first `done` steps are finished, the next one is under way and the rest are still to do.
// With done equal to count no step is open, which is the case the window has to handle by showing
// the end of the list. Titles count from 1, like the numbers in the window's rows.
QList<NowItem::Step> mapSteps(int count, int done) {
    QList<NowItem::Step> made;
    for (int index = 0; index < count; ++index) {
        made.append({u"Step %1"_s.arg(index + 1), index < done ? u"done"_s : (index == done ? u"doing"_s : u"todo"_s)});
    }
    return made;
}

QList<int> numbersOf(const mindmapthread::StepsWindow& window) {
    QList<int> numbers;
    for (const mindmapthread::NumberedStep& row : window.rows) {
        numbers.append(row.number);
    }
    return numbers;
}

NowItem mapTask(const QString& id, const std::optional<QString>& project,
                NowItem::State state = NowItem::State::working()) {
    return liveworktest::mapTask(id, project, std::move(state), mapViewNow);
}

QList<NowItem> largestMap() {
    return liveworktest::largestMap(mapViewNow);
}

// Builds a task card by hand with the "i-" prefix and lane 1, so the panel can be tested without
// building a graph. Flow and the active mark keep their defaults.
MindMapGraph::Node taskNode(const NowItem& item) {
    MindMapGraph::Node node;
    node.id = u"i-"_s + item.id;
    node.title = item.title;
    node.subtitle = MindMapGraph::subtitle(item);
    node.lane = 1;
    node.item = item;
    return node;
}

}  // namespace

TEST(MindMapThread, TheStepsWindowShowsSevenWithTheFirstOpenStepThird) {
    // Six are done, so step 7 is the first open one. Putting it third would start the window at
    // step 5 and leave just six rows, so the window slides back to 4 to 10 and skips three.
    const mindmapthread::StepsWindow ten = mindmapthread::window(mapSteps(10, 6));
    EXPECT_EQ(numbersOf(ten), (QList<int>{4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(ten.skipped, 3);
    // With no open step the window holds the last seven: 12 − 7 = 5 are skipped.
    const mindmapthread::StepsWindow allDone = mindmapthread::window(mapSteps(12, 12));
    EXPECT_EQ(numbersOf(allDone), (QList<int>{6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(allDone.skipped, 5);
    const mindmapthread::StepsWindow seven = mindmapthread::window(mapSteps(7, 1));
    EXPECT_EQ(numbersOf(seven), (QList<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(seven.skipped, 0);
    EXPECT_EQ(mindmapthread::window(mapSteps(9, 1)).skipped, 0) << "the open step second: no room before it";
    // An empty list must not produce a negative start or blank rows.
    EXPECT_TRUE(mindmapthread::window({}).rows.isEmpty());

    NowItem goal = mapTask(u"goal-a"_s, u"Billing"_s);
    goal.steps = mapSteps(10, 6);
    const mindmapthread::Panel panel = mindmapthread::panelOf(taskNode(goal));
    // One line more than the seven rows the window holds for these same steps, three of which are
    // skipped.
    EXPECT_EQ(panel.lines, 8);
    EXPECT_EQ(panel.assumedHeight(), 222);
    EXPECT_TRUE(panel.facts.isEmpty()) << "steps take the place of facts";
}

TEST(MindMapThread, FactsAreCutAtFive) {
    NowItem item = mapTask(u"a"_s, u"Billing"_s, NowItem::State::waitingOn(u"the review"_s));
    // The blank line is dropped and the detail gives at most three lines, so "four" to "six" are
    // lost. The state and the evidence then bring the list to its five, which leaves no room for a
    // start time.
    item.detail = u"one\n\ntwo\nthree\nfour\nfive\nsix"_s;
    item.evidence = u"The build is red"_s;
    EXPECT_EQ(mindmapthread::facts(item),
              (QStringList{u"one"_s, u"two"_s, u"three"_s, u"Waiting on the review"_s, u"The build is red"_s}));

    NowItem plain = mapTask(u"b"_s, std::nullopt, NowItem::State::stopped(u"out of budget"_s));
    // Made without a time zone, so it is local time and must be shown as 09:05 on a machine in
    // whichever zone. A UTC time here would make the expected text depend on the machine.
    plain.since = QDateTime(QDate(2025, 6, 2), QTime(9, 5));
    EXPECT_EQ(mindmapthread::facts(plain), (QStringList{u"Stopped: out of budget"_s, u"Since 09:05"_s}))
        << "the system's time zone";
    // value(0) gives an empty string when the list is empty, so a missing line fails the check
    // instead of stopping the run.
    EXPECT_EQ(mindmapthread::facts(mapTask(u"c"_s, std::nullopt, NowItem::State::waitingForYou(u"a key"_s))).value(0),
              u"Needs you: a key"_s);
}

TEST(MindMapThread, ThePanelOpensBelowOrAboveWithinTheMap) {
    const QSizeF size(600, 300);
    // The panel starts 70 left of the card's x, held between 8 and the width less 258: 300 gives
    // 230, 580 gives 342 and 40 gives 8. It opens 24 below the card if it then ends no lower than
    // 4 above the map's bottom. Otherwise it ends 24 above the card, 250 − 24 − 90 = 136, but
    // starts no higher than 4.
    struct Case {
        QPointF card;
        double height;
        QPointF origin;
        bool above;
    };
    for (const Case& expected : {
             Case{{580, 60}, 90, {342, 84}, false},    // the right edge: 600 − 258
             Case{{40, 60}, 90, {8, 84}, false},       // the left edge
             Case{{300, 250}, 90, {230, 136}, true},   // near the bottom: above
             Case{{300, 100}, 222, {230, 4}, true},    // neither fits: the top at 4
             Case{{300, 182}, 90, {230, 206}, false},  // 206 + 90 = 296 fits exactly
         }) {
        const QPointF origin = mindmapthread::origin(expected.card, size, expected.height);
        EXPECT_EQ(origin, expected.origin) << expected.card.x() << "," << expected.card.y();
        // The side is worked out from the finished origin. In the fourth case the panel is pushed
        // down to 4 and overlaps the card at 100, yet it still counts as above.
        EXPECT_EQ(mindmapthread::opensAbove(expected.card, origin), expected.above);
    }
}

TEST(MindMapThread, TheActionRule) {
    // canStop is left alone here, and the item is waiting like "y" below. It still gets an action,
    // because a goal can be closed whatever its state.
    NowItem goal = mapTask(u"goal-a"_s, u"Billing"_s, NowItem::State::waitingOn(u"review"_s));
    NowItem working = mapTask(u"w"_s, u"Billing"_s);
    working.canStop = true;
    NowItem silent = mapTask(u"s"_s, u"Billing"_s, NowItem::State::silent());
    silent.canStop = true;
    // For ordinary work canStop is not enough: the state must be working or silent. Stopped and
    // waiting items set it too, and must still offer nothing.
    NowItem stopped = mapTask(u"x"_s, u"Billing"_s, NowItem::State::stopped(u"failed"_s));
    stopped.canStop = true;
    NowItem waiting = mapTask(u"y"_s, u"Billing"_s, NowItem::State::waitingOn(u"a reply"_s));
    waiting.canStop = true;
    const NowItem uncancellable = mapTask(u"z"_s, u"Billing"_s);
    // Each pair deduces to the same type, an item and a QString, which the braced list needs. That
    // is why the cases without an action are written as QString() and not as a bare literal.
    for (const auto& [item, action] :
         {std::pair{goal, u"Close goal"_s}, std::pair{working, u"Stop"_s}, std::pair{silent, u"Stop"_s},
          std::pair{stopped, QString()}, std::pair{waiting, QString()}, std::pair{uncancellable, QString()}}) {
        EXPECT_EQ(mindmapthread::panelOf(taskNode(item)).action, action) << item.id.toStdString();
    }
    EXPECT_EQ(MindMapLooks::actionSymbol(u"Stop"_s), u"stop.fill"_s);
    EXPECT_EQ(MindMapLooks::actionSymbol(u"Close goal"_s), u"xmark"_s);
    EXPECT_EQ(MindMapLooks::actionHelp(u"Stop"_s), u"Stop this work now"_s);
    EXPECT_EQ(MindMapLooks::actionHelp(u"Close goal"_s), u"Cancel this goal and stop what runs for it"_s);

    // A worker's node carries no item, so the panel has just the subtitle to work with. It serves
    // as the second line and also as the single fact, and there is nothing to stop.
    MindMapGraph::Node worker;
    worker.id = u"w1"_s;
    worker.subtitle = u"Ada · Testing"_s;
    worker.lane = 1;
    const mindmapthread::Panel panel = mindmapthread::panelOf(worker);
    EXPECT_EQ(panel.secondLine, u"Ada · Testing"_s);
    EXPECT_EQ(panel.facts, QStringList{u"Ada · Testing"_s});
    EXPECT_TRUE(panel.action.isEmpty());
    // One line here against eight in the steps test: 222 − 68 = 154, which is 22 for each of the
    // seven further lines.
    EXPECT_EQ(panel.assumedHeight(), 68);
}

TEST(MindMapEdges, SeedPhaseStrengthAndPoint) {
    // "p-a>i-b": h = h × 31 + byte over its bytes, wrapping at 16 bits.
    quint32 h = 0;
    for (const char byte : QByteArray("p-a>i-b")) {
        h = (h * 31 + quint8(byte)) & 0xffff;
    }
    EXPECT_EQ(mindmapedges::seed(u"p-a>i-b"_s), h);
    EXPECT_EQ(mindmapedges::seed(QString()), 0);
    // 0xC3 × 31 + 0xA9 = 6214. Hashing the UTF-16 unit instead of the two UTF-8 bytes would give
    // another number.
    EXPECT_EQ(mindmapedges::seed(u"é"_s), quint16(0xC3 * 31 + 0xA9)) << "UTF-8 bytes";

    const quint16 seed = 13107;  // a fifth of 65535
    // An active light takes 1.8 s for its way, so 0.9 s is half of it, and the seed shifts the
    // start by 13107 / 65535 = 0.2. The shift keeps lights with different seeds from moving in
    // step.
    EXPECT_NEAR(mindmapedges::phase(0.9, Flow::active, seed, false), 0.5 + 0.2, 1e-9);
    // A waiting light is slower, at 2.8 s: 7.0 / 2.8 = 2.5, whose fraction 0.5 plus 0.2 gives 0.7.
    EXPECT_NEAR(mindmapedges::phase(7.0, Flow::waiting, seed, false), 0.7, 1e-9) << "2.5 periods and a fifth";
    EXPECT_EQ(mindmapedges::phase(7.0, Flow::waiting, seed, true), 0.82);
    // Strength rises with six times the distance to the nearer end and stops at 1. At 0.05 it is
    // 0.3, at 0.9 it is 0.6, and at 0.5 the 3 is cut to 1. With reduced motion it is 1 at each
    // phase, even near an end.
    EXPECT_DOUBLE_EQ(mindmapedges::strength(0.05, false), 0.3);
    EXPECT_DOUBLE_EQ(mindmapedges::strength(0.5, false), 1);
    EXPECT_DOUBLE_EQ(mindmapedges::strength(0.9, false), 6 * 0.1);
    EXPECT_EQ(mindmapedges::strength(0.05, true), 1);

    const QPointF a(80, 50);
    const QPointF b(300, 150);
    // The curve leaves 70 to the right of the first centre and arrives 70 to the left of the
    // second, 80 + 70 = 150 and 300 − 70 = 230. Both control points lie at the middle x, 190, so
    // the ends run level.
    const mindmapedges::Curve curve = mindmapedges::curve(a, b);
    EXPECT_EQ(curve, (mindmapedges::Curve{{150, 50}, {190, 50}, {190, 150}, {230, 150}}));
    EXPECT_EQ(mindmapedges::point(a, b, 0), QPointF(150, 50));
    EXPECT_EQ(mindmapedges::point(a, b, 1), QPointF(230, 150));
    // The cubic at one half weighs its points 1, 3, 3, 1 over 8: x = (150 + 570 + 570 + 230) / 8 =
    // 190 and y = (50 + 150 + 450 + 150) / 8 = 100.
    EXPECT_EQ(mindmapedges::point(a, b, 0.5), QPointF(190, 100));
}

TEST(MindMapModel, UnderReduceMotionEveryLightRestsAtEightyTwoPercentAtFullStrength) {
    MindMapModel model;
    model.setWidth(600);
    model.setHeight(300);
    model.setMoving(true);
    model.setNow(largestMap());
    // Three lanes and fourteen cards, each card with one edge. Eight of these edges flow and six
    // lead to finished items.
    ASSERT_EQ(model.graph().nodes.size(), 17);
    ASSERT_EQ(model.graph().edges.size(), 14);
    EXPECT_TRUE(model.animates());
    // Moves the lights somewhere along their edges first, so the resting places checked below come
    // from the override and not from the starting time.
    model.advanceTo(100.25);
    ASSERT_EQ(model.lights().size(), 8) << "the work edges flow; the finished ones are dashed and still";

    model.setReduceOverride(true);
    EXPECT_FALSE(model.animates()) << "the override stops the timeline";
    const QVariantList resting = model.lights();
    // The lights carry no edge id. They follow the order of the graph's edges with the still ones
    // left out, so the same filter pairs them by index. The sizes are asserted first because the
    // loop indexes both lists.
    QList<MindMapGraph::Edge> flowing;
    for (const MindMapGraph::Edge& edge : model.graph().edges) {
        if (edge.flow != Flow::none) {
            flowing.append(edge);
        }
    }
    ASSERT_EQ(flowing.size(), resting.size());
    for (qsizetype index = 0; index < resting.size(); ++index) {
        const MindMapGraph::Edge& edge = flowing[index];
        const QVariantMap light = resting[index].toMap();
        const QPointF at = mindmapedges::point(model.positions()[edge.from], model.positions()[edge.to], 0.82);
        EXPECT_NEAR(light[u"x"_s].toDouble(), at.x(), 1e-9);
        EXPECT_NEAR(light[u"y"_s].toDouble(), at.y(), 1e-9);
        EXPECT_EQ(light[u"strength"_s].toDouble(), 1);
    }
    model.advanceTo(200);
    EXPECT_EQ(model.lights(), resting) << "nothing moves";

    // An override that is set wins in both directions: false keeps the lights moving although the
    // system asks for less motion. Just an empty override hands the decision back to the system's
    // setting.
    model.setReduceOverride(false);
    model.setSystemReduceMotion(true);
    EXPECT_TRUE(model.animates()) << "the override holds over the system's setting";
    model.setReduceOverride(std::nullopt);
    EXPECT_FALSE(model.animates()) << "the system's setting";
    model.setSystemReduceMotion(false);
    EXPECT_TRUE(model.animates());
}

TEST(MindMapModel, NoTimelineWhenNoEdgeFlows) {
    MindMapModel model;
    model.setMoving(true);
    model.setWidth(600);
    model.setHeight(300);
    // Neither edge carries a light: the stopped item's has no flow and the finished one's is
    // dashed. The model is told to move, so the missing flow alone keeps the timeline off.
    model.setNow({mapTask(u"a"_s, u"Billing"_s, NowItem::State::stopped(u"failed"_s)),
                  mapTask(u"b"_s, u"Billing"_s, NowItem::State::done())});
    EXPECT_EQ(model.graph().edges.size(), 2);
    EXPECT_FALSE(model.animates());
    EXPECT_TRUE(model.lights().isEmpty());
    // The stopped item's edge must still be drawn as a solid stroke. It may be in either list; the
    // check fails when both are empty.
    EXPECT_FALSE(model.activeStrokes().isEmpty() && model.restingStrokes().isEmpty());
    EXPECT_FALSE(model.dashedStrokes().isEmpty());
}

TEST(MindMapModel, SelectionDimsTheOthersAndStopClosesThePanelBeforeAskingOnce) {
    NowItem working = mapTask(u"w"_s, u"Billing"_s);
    working.canStop = true;
    MindMapModel model;
    model.setWidth(600);
    model.setHeight(300);
    model.setNow({working, mapTask(u"d"_s, u"Billing"_s, NowItem::State::done())});
    QStringList stopped;
    bool closedFirst = false;
    // Reads the model from inside the callback, which captures what the panel and the selection
    // were at the moment the host was asked. Checking after act() could not tell the order of the
    // two.
    model.setStop([&](const QString& id) {
        closedFirst = !model.panel()[u"shown"_s].toBool() && model.selected().isEmpty();
        stopped.append(id);
    });

    model.toggle(u"p-Billing"_s);
    EXPECT_FALSE(model.panel()[u"shown"_s].toBool()) << "a lane card opens no panel";
    for (const QVariant& node : model.nodes()) {
        const QVariantMap card = node.toMap();
        // Just the selected card keeps full opacity. The cards joined to the lane are dimmed as
        // well.
        EXPECT_EQ(card[u"opacity"_s].toDouble(), card[u"id"_s] == u"p-Billing"_s ? 1 : 0.45);
    }
    EXPECT_FALSE(model.closing()) << "a card's click springs";
    // A second toggle of the same id clears the selection.
    model.toggle(u"p-Billing"_s);
    for (const QVariant& node : model.nodes()) {
        EXPECT_EQ(node.toMap()[u"opacity"_s].toDouble(), 1);
    }
    EXPECT_FALSE(model.closing()) << "a card clicked again springs back";

    model.toggle(u"i-w"_s);
    const QVariantMap panel = model.panel();
    ASSERT_TRUE(panel[u"shown"_s].toBool());
    EXPECT_EQ(panel[u"action"_s], u"Stop"_s);
    EXPECT_EQ(panel[u"line"_s], u"Codex"_s);
    model.act();
    // The host gets the item's id "w", not the node's id "i-w".
    EXPECT_EQ(stopped, QStringList{u"w"_s});
    EXPECT_TRUE(closedFirst) << "the panel starts closing before the host is asked";
    EXPECT_TRUE(model.closing()) << "the action closes the panel with the ease-out";
    EXPECT_EQ(model.panel()[u"title"_s], u"Title w"_s) << "the content stays while it fades";
    // The first call cleared the selection, so a second click during the fade finds nothing to
    // stop. The panel's content is still there, so it must not be what act() goes by.
    model.act();
    EXPECT_EQ(stopped.size(), 1) << "nothing selected, nothing asked";

    // An id that no node has is accepted as a selection. No panel opens, and since no card
    // matches, each one is dimmed.
    model.setSelected(u"i-gone"_s);
    EXPECT_FALSE(model.closing());
    EXPECT_FALSE(model.panel()[u"shown"_s].toBool());
    for (const QVariant& node : model.nodes()) {
        EXPECT_EQ(node.toMap()[u"opacity"_s].toDouble(), 0.45) << "dimmed until the selection is cleared";
    }
}

namespace {

// The name becomes part of the test's name and of the saved picture's file name, so it must be
// unique and made of letters, digits or underscores.
struct MapVariant {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

class MindMapDrawn : public ::testing::TestWithParam<MapVariant> {};

}  // namespace

TEST_P(MindMapDrawn, EmptyFullAndWithAPanelWithoutAWarning) {
    // The models are declared before the scene and so are destroyed after it; the views keep plain
    // pointers to them.
    MindMapModel empty;
    MindMapModel full;
    QList<NowItem> items = largestMap();
    items[1].steps = mapSteps(10, 6);
    items[1].canStop = true;
    full.setNow(items);
    MindMapModel opened;
    // A shorter list leaves room for the panel. Its first item must be Billing-0, as the selection
    // below names that card.
    QList<NowItem> few = largestMap().mid(0, 6);
    few[0].canStop = true;
    few[0].detail = u"Reading the parser\nWriting tests"_s;
    opened.setNow(few);
    opened.setSelected(u"i-Billing-0"_s);
    // The three heights and two gaps fill the window exactly: 120 + 380 + 300 + 20 = 820. A
    // changed height needs the window's height changed too, or the last map is cut off.
    OffscreenWindow scene(R"(
        Rectangle { anchors.fill: parent; color: Environment.palette.background }
        Column {
            spacing: 10
            MindMapView { objectName: "empty"; width: 600; height: 120 }
            MindMapView { objectName: "full"; width: 600; height: 380 }
            MindMapView { objectName: "opened"; width: 600; height: 300 }
        }
    )",
                          600, 820, {true, GetParam().scheme, GetParam().isStatic, false});
    // The variant has to hold a QObject pointer, hence the cast from the model's own type.
    scene.find("empty")->setProperty("model", QVariant::fromValue(static_cast<QObject*>(&empty)));
    scene.find("full")->setProperty("model", QVariant::fromValue(static_cast<QObject*>(&full)));
    scene.find("opened")->setProperty("model", QVariant::fromValue(static_cast<QObject*>(&opened)));
    testsupport::drainEvents();
    auto* openedMap = qobject_cast<QQuickItem*>(scene.find("opened"));
    QQuickItem* panel = calendartest::findItem(openedMap, u"mapPanel"_s);
    ASSERT_TRUE(panel);
    // The panel fades in when motion is on. Without this wait the picture could catch it half
    // transparent.
    ASSERT_TRUE(testsupport::runUntil([&] { return panel->opacity() == 1; }));
    const QImage image = scene.grab();
    ASSERT_FALSE(image.isNull());
    // Part of the file name, so that the runs under the two renderers do not overwrite each
    // other's picture.
    const QString renderer = OffscreenWindow::drawsWithOpenGL() ? u"opengl"_s : u"software"_s;
    EXPECT_TRUE(image.save(testsupport::artefactPath(
        u"helvaneui-activity"_s, u"map-%1-%2"_s.arg(QString::fromLatin1(GetParam().name), renderer))));

    auto* emptyMap = qobject_cast<QQuickItem*>(scene.find("empty"));
    auto* fullMap = qobject_cast<QQuickItem*>(scene.find("full"));
    EXPECT_TRUE(calendartest::findItem(emptyMap, u"mapEmpty"_s)->isVisible());
    EXPECT_FALSE(calendartest::findItem(fullMap, u"mapEmpty"_s)->isVisible());
    // The eight lights are there in the static variants too; they rest on their edges and are not
    // hidden.
    EXPECT_EQ(drawnItemsNamed(fullMap, u"mapLight"_s).size(), 8);
    EXPECT_EQ(full.nodes().size(), 17);
    EXPECT_TRUE(calendartest::findItem(openedMap, u"mapAction"_s)->isVisible());
    EXPECT_EQ(drawnItemsNamed(openedMap, u"mapFact"_s).size(), 3) << "two detail lines and the start";
    EXPECT_EQ(full.animates(), !GetParam().isStatic);
    // The ticker must follow the model: it runs for the full map when motion is allowed, and
    // stands still for the empty map in each variant because nothing flows there.
    QObject* ticker = fullMap->findChild<QObject*>(u"mapTicker"_s);
    EXPECT_EQ(ticker->property("live").toBool(), !GetParam().isStatic);
    EXPECT_FALSE(emptyMap->findChild<QObject*>(u"mapTicker"_s)->property("live").toBool());

    // What follows compares animation durations, which has no meaning in a static render.
    if (GetParam().isStatic) {
        return;
    }
    // The dimming springs with a selection and eases out with a close.
    QObject* dimming =
        calendartest::findItem(openedMap, u"mapCard-i-Billing-1"_s)->findChild<QObject*>(u"mapCardDim"_s);
    ASSERT_TRUE(dimming);
    EXPECT_EQ(dimming->property("duration").toInt(), MindMapLooks::select().durationMs);
    // The duration is read straight after the call, without running the event loop: the
    // animation's settings must have changed by the time the opacity starts back.
    opened.clearSelection();
    EXPECT_EQ(dimming->property("duration").toInt(), MindMapLooks::close().durationMs);
    EXPECT_EQ(dimming->property("easing").value<QEasingCurve>(), MindMapLooks::close().easing);
}

INSTANTIATE_TEST_SUITE_P(Looks, MindMapDrawn,
                         ::testing::Values(MapVariant{"darkLive", Scheme::dark, false},
                                           MapVariant{"darkStatic", Scheme::dark, true},
                                           MapVariant{"lightLive", Scheme::light, false},
                                           MapVariant{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MindMapBenchmark, AFrameOfTheEdgeLayerWithTheLargestMapUnderThisRenderer) {
    MindMapModel model;
    model.setNow(largestMap());
    OffscreenWindow scene(R"(MindMapView { objectName: "map"; width: 620; height: 380 })", 620, 380,
                          {true, Scheme::dark, false, false});
    scene.find("map")->setProperty("model", QVariant::fromValue(static_cast<QObject*>(&model)));
    testsupport::drainEvents();
    ASSERT_TRUE(model.animates());
    // The first picture is taken before the measuring begins, which keeps one-time set-up out of
    // the figures.
    ASSERT_FALSE(scene.grab().isNull());
    // Starts far above a real time, so the first measurement replaces it. The smallest value is
    // kept because other load on the machine can only add to a time.
    double bestDraw = 1e9;
    const double bestBatch = liveworktest::edgeFrameMilliseconds(
        model, [] {},
        [&] {
            QElapsedTimer clock;
            clock.start();
            EXPECT_FALSE(scene.grab().isNull());
            bestDraw = std::min(bestDraw, double(clock.nsecsElapsed()) / 1e6);
        });
    const QString renderer = OffscreenWindow::drawsWithOpenGL() ? u"opengl"_s : u"software"_s;
    // The counts in this text are written out, not read from the model. They need changing by hand
    // if largestMap() changes.
    std::cout << "[ figure ] task map, 17 nodes, 14 edges, 8 flowing, " << renderer.toStdString()
              << " renderer: edge layer " << bestBatch
              << " ms a frame on the GUI thread; the whole window drawn and read back in " << bestDraw << " ms\n";
    // The limit applies to the edge layer alone. The time for the whole window is printed but not
    // checked, as it includes reading the picture back.
    EXPECT_LT(bestBatch, 1.0);
}
